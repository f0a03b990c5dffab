/*
 * Copies one sea area row into the record; each index must match its table column.
 */
#include "config/IMapConfig.h"

#include "frame/TableText.h"

namespace tl {

void IMapConfig::Read(const TableRow& row) {
    index = row.Int(0);
    lockType = row.Int(1);
    uniteMap = row.Int(2);
    condition = row.Int(3);
    name = row.Text(4);
    nameCN = row.Text(5);
}

}  // namespace tl
