/*
 * Copies one customer row into the record by fixed column position, so moving a table column means
 * changing its index here.
 */
#include "config/ICustomerConfig.h"

#include "frame/TableText.h"

namespace tl {

void ICustomerConfig::Read(const TableRow& row) {
    id = row.Int(0);
    sortId = row.Int(1);
    type = row.Tagged(2);
    name = row.Text(3);
    degree = row.Int(4);
    cash = row.Int(5);
    like = row.Tagged(6);
    likeRatio = row.Float(7);
    weight = row.Int(8);
    endurance = row.Int(9);
    lin = row.Int(10);
}

}  // namespace tl
