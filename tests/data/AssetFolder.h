/*
 * Points the shared asset root at a fresh directory for the life of one object and puts the
 * earlier root back afterwards. Construction needs a running test, because the directory name is
 * built from its suite and test name. Rows have to be written before the table that reads them is
 * loaded, and both must happen while the object lives.
 */
#pragma once

// A temporary asset folder that the game's asset lookups use while it lives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Assets.h"
#include "platform/nrbf/RowBinding.h"

namespace DataTest {

class AssetFolder {
public:
    AssetFolder() : previous_(engine::Assets::Shared().root()) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart. Two objects alive in one test would share this
        // path, and the second would wipe the first one's files.
        path_ = std::filesystem::temp_directory_path() /
                ("data-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "Excels/Generated");
        engine::Assets::SetRoot(path_);
    }
    ~AssetFolder() {
        engine::Assets::SetRoot(previous_);
        std::filesystem::remove_all(path_);
    }
    // A copy would remove the directory and reset the root a second time.
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    std::filesystem::path AssetPath(const std::string& assetName) const {
        return path_ / "Excels/Generated" / (assetName + ".bytes");
    }

    // Writes the rows as the table tool would, under the binding's asset name.
    template <class Row>
    void Write(const platform::nrbf::RowBinding<Row>& binding, const std::vector<Row>& rows) const {
        const auto bytes = platform::nrbf::WriteRows(binding, rows);
        std::ofstream out(AssetPath(binding.Schema().assetName), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace DataTest
