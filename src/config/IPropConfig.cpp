#include "config/IPropConfig.h"

#include "config/TableText.h"
#include "localization/LocalInit.h"

namespace tl {

void IPropConfig::Read(const TableRow& row) {
    id = row.Int(0);
    name = row.Text(1);
}

std::string IPropConfig::PropName() const { return LocalInit::Text(name); }

}  // namespace tl
