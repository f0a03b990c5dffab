/*
 * Loads the shared skin columns by position and tests ownership by searching the caller's list for
 * this id; an empty list means not owned.
 */
#include "config/SkinRecord.h"

#include <algorithm>

#include "frame/TableText.h"

namespace tl {

void SkinRecord::Read(const TableRow& row) {
    id = row.Int(0);
    unlockType = row.Int(1);
    condition = row.Int(2);
    area = row.Int(3);
    buff = row.Float(4);
    conditionDescCN = row.Text(5);
    conditionDesc = row.Text(6);
}

bool SkinRecord::OwnedIn(const std::vector<int>& owned) const {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

}  // namespace tl
