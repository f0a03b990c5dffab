/*
 * Chooses the kind of store from the target text and makes the tokens that name one attempt's
 * writes.
 */
#include "cloud/CloudStore.h"

#include <cstdio>
#include <random>

#include "cloud/PostgresStore.h"
#include "cloud/SqliteStore.h"

namespace tl::cloud {

bool CloudStore::IsPostgres(const std::string& target) {
    // Searching backwards from position 0 can match at the start alone, so a scheme further inside
    // a path does not count.
    return target.rfind("postgresql://", 0) == 0 || target.rfind("postgres://", 0) == 0;
}

std::unique_ptr<CloudStore> CloudStore::Open(const std::string& target, std::string* error,
                                             const StoreOptions& options) {
    if (IsPostgres(target)) return PostgresStore::Open(target, options, error);
    return SqliteStore::Open(target, error);
}

std::string NewOwnerToken() {
    // Each thread has its own generator, so no lock is needed.
    thread_local std::mt19937_64 random{std::random_device{}()};
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(random()),
                  static_cast<unsigned long long>(random()));
    return text;
}

}  // namespace tl::cloud
