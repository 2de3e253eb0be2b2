#include "standins/odbc/data_sources.h"

#include "standins/odbc/handle.h"

namespace vq::standin::odbc {

std::vector<DataSource> ListDataSources() {
    const Handle environment;
    std::vector<DataSource> sources;
    char name[256];
    char driver[256];
    SQLSMALLINT length = 0;
    while (SQL_SUCCEEDED(SQLDataSources(environment.Get(), sources.empty() ? SQL_FETCH_FIRST : SQL_FETCH_NEXT,
                                        AsSqlText(name), sizeof name, &length, AsSqlText(driver),
                                        sizeof driver, &length))) {
        sources.push_back({name, driver});
    }
    return sources;
}

}  // namespace vq::standin::odbc
