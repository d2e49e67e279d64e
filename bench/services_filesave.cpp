// The local part of a save (the six snapshot records as JSON, sealed, Base64, into the
// preferences and onto the disk) for a late-game and a typical mid-game player, beside what
// RapidJSON's own writer and OpenSSL's AES take over the same documents and bytes.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <openssl/evp.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string>
#include <vector>

#include "SnapshotFixture.h"
#include "engine/Preferences.h"
#include "services/FileSave.h"
#include "userdata/UserInfo.h"

namespace {

using namespace bench;
using Managers::FileSave;
using Managers::SaveKeys;

constexpr const char* kPlayer = "0f8c2a7e-1b3d-4c5e-9a6f-2d4b8e1c3a5f";
const platform::DateTime kNow(2024, 6, 3, 12, 0, 0, 0, platform::DateTimeKind::Utc);

// The snapshot of the player of the run.
void UsePlayer(const PlayerSize& size) { bench::UsePlayer(size, kNow); }

std::array<std::string, 6> Texts() {
    UserInfo& s = UserInfo::saved;
    return {s.GetEquipments(), s.GetRecords(), s.GetRelic(), s.GetCurrency(), s.GetInfo(), s.GetAbility()};
}

SaveKeys Keys() { return *SaveKeys::FromSecret(std::vector<std::uint8_t>(SaveKeys::kSecretBytes, 5)); }

void Label(benchmark::State& state, std::size_t bytes) {
    state.SetLabel(state.range(0) == 0 ? "mid-game" : "late-game");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

std::size_t TotalSize(const std::array<std::string, 6>& texts) {
    std::size_t bytes = 0;
    for (const auto& text : texts) bytes += text.size();
    return bytes;
}

// What ForceSave does locally: the snapshot's records, sealed, into the preference file. Arg 0 is
// the mid-game player, 1 the late-game one; the second arg 0 times the frame's part (the file is
// written by the store's writer thread, waited for outside the timing), 1 the whole save until
// the file is on the disk.
void BM_ForceSaveLocal(benchmark::State& state) {
    UsePlayer(SizeOf(state));
    const bool toDisk = state.range(1) == 1;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench-filesave-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        engine::FilePreferenceStore store(folder / "preferences");
        FileSave save(Keys(), &store);
        for (auto _ : state) {
            if (save.SaveFile(kPlayer, kNow)) state.SkipWithError("the save failed");
            if (toDisk) {
                store.WaitSaved();
            } else {
                state.PauseTiming();
                store.WaitSaved();
                state.ResumeTiming();
            }
        }
    }
    std::filesystem::remove_all(folder);
    Label(state, TotalSize(Texts()));
    state.SetLabel(std::string(state.range(0) == 0 ? "mid-game" : "late-game") +
                   (toDisk ? ", to the disk" : ", frame"));
}
BENCHMARK(BM_ForceSaveLocal)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// The same into preferences kept in memory: the part of the save that is not the disk.
void BM_ForceSaveLocalInMemory(benchmark::State& state) {
    UsePlayer(SizeOf(state));
    engine::MemoryPreferenceStore store;
    FileSave save(Keys(), &store);
    for (auto _ : state) {
        if (save.SaveFile(kPlayer, kNow)) state.SkipWithError("the save failed");
    }
    Label(state, TotalSize(Texts()));
}
BENCHMARK(BM_ForceSaveLocalInMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Its two halves: the snapshot's JSON texts, and sealing given texts into the preferences.
void BM_SnapshotTexts(benchmark::State& state) {
    UsePlayer(SizeOf(state));
    for (auto _ : state) benchmark::DoNotOptimize(Texts());
    Label(state, TotalSize(Texts()));
}
BENCHMARK(BM_SnapshotTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SealRecords(benchmark::State& state) {
    UsePlayer(SizeOf(state));
    const auto texts = Texts();
    engine::MemoryPreferenceStore store;
    FileSave save(Keys(), &store);
    for (auto _ : state) {
        if (save.WriteRecords(kPlayer, kNow, {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]})) {
            state.SkipWithError("the save failed");
        }
    }
    Label(state, TotalSize(texts));
}
BENCHMARK(BM_SealRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// The floor: RapidJSON writing the same six documents from its own trees, then OpenSSL's AES
// over the same bytes.
void BM_Baseline(benchmark::State& state) {
    UsePlayer(SizeOf(state));
    const auto texts = Texts();
    std::vector<rapidjson::Document> documents(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) documents[i].Parse(texts[i].c_str());
    const std::vector<unsigned char> key(32, 7), nonce(12, 3);
    std::vector<unsigned char> sealed;
    rapidjson::StringBuffer buffer;
    const std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> context(EVP_CIPHER_CTX_new());
    for (auto _ : state) {
        for (const auto& document : documents) {
            buffer.Clear();
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            document.Accept(writer);
            sealed.resize(buffer.GetSize() + 16);
            int written = 0;
            int last = 0;
            EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data());
            EVP_EncryptUpdate(context.get(), sealed.data(), &written,
                              reinterpret_cast<const unsigned char*>(buffer.GetString()),
                              static_cast<int>(buffer.GetSize()));
            EVP_EncryptFinal_ex(context.get(), sealed.data() + written, &last);
            benchmark::DoNotOptimize(sealed.data());
        }
    }
    Label(state, TotalSize(texts));
}
BENCHMARK(BM_Baseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
