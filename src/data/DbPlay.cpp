#include "data/DbPlay.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbPlay>& DbPlay::Binding() {
    static const platform::nrbf::RowBinding<DbPlay> binding{
        "DbPlay", "Play", {{"Id", &DbPlay::Id}, {"Value", &DbPlay::Value}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbPlay> registration;
}  // namespace

}  // namespace Data
