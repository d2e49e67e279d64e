// The design-table tool: checks every declared table's CSV source and writes its MS-NRBF asset.
//   tabletool --sources <assets/tables> --assets <asset folder>
#include <iostream>
#include <string>
#include <string_view>

#include "data/TableLoad.h"
#include "platform/nrbf/TableBuild.h"

// Reads the two folder options, passes them with the declared tables to BuildTables, and turns the
// report into console output and an exit code: 0 for success, 1 for table errors, 2 for bad usage.
int main(int argc, char** argv) {
    std::string sources;
    std::string assets;
    // Steps over name/value pairs; the i + 1 bound keeps the value read inside argv.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--sources") {
            sources = argv[i + 1];
        } else if (option == "--assets") {
            assets = argv[i + 1];
        }
    }
    // Five means the program name plus two pairs; repeating one option leaves the other empty and
    // also ends here.
    if (sources.empty() || assets.empty() || argc != 5) {
        std::cerr << "usage: tabletool --sources <table source folder> --assets <asset folder>\n";
        return 2;
    }

    const auto tables = Data::TableDeclarations();
    const platform::nrbf::BuildReport report = platform::nrbf::BuildTables(tables, sources, assets);
    for (const platform::nrbf::Diagnostic& error : report.errors) {
        std::cerr << error.ToString() << '\n';
    }
    if (!report.errors.empty()) {
        std::cerr << "tabletool: " << report.errors.size() << " error(s); no asset written\n";
        return 1;
    }
    std::cout << "tabletool: " << report.written.size() << " design table(s) written\n";
    return 0;
}
