#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/TextIds.h"
#include "platform/nrbf/TableBuild.h"

namespace engine {
class Assets;
}

namespace Data {

class TableRead;

// One design table: how the login loads it, what the data check asks of its loaded rows, and what
// the table tool writes its asset from.
struct DesignTable {
    std::string name;                                 // the row class
    platform::nrbf::TableDeclaration declaration;     // its columns and the rules over its source
    void (*load)();                                   // loads the table through a throw-away row
    std::shared_ptr<TableRead> (*readAhead)(const engine::Assets&);  // its asset's read, for the next load
    std::function<std::vector<std::string>()> check;  // design rules over the loaded rows, or none
    std::vector<TextIdUse> (*textIds)();              // the text ids the loaded rows name
};

}  // namespace Data
