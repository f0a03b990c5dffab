#pragma once
#include <string>

namespace tl {

class TableRow;

struct ICustomerConfig {
    int id = 0;
    int sortId = 0;
    int type = 0;  // 2: needs help (barnacle cleaning) instead of food
    std::string name;
    int degree = 0;
    int cash = 0;
    int like = 0;
    float likeRatio = 0.0f;
    int weight = 0;
    int endurance = 0;
    int lin = 0;

    void Read(const TableRow& row);
};

}  // namespace tl
