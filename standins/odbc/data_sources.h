#pragma once

#include <string>
#include <vector>

namespace vq::standin::odbc {

struct DataSource {
    std::string name;
    std::string driver;
};

// The user's and the system's data sources, as the driver manager lists them.
std::vector<DataSource> ListDataSources();

}  // namespace vq::standin::odbc
