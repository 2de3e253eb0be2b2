// What a test puts into the server's repository, and sees of the ORB's client side.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sdk/orb_client.h"

namespace vq::standin {

struct RepositoryScript {
    using Properties = std::vector<std::pair<std::string, std::string>>;

    std::map<std::string, Properties> components;
    KstStatus resolveStatus = KstStatus::Ok;
    KstStatus narrowStatus = KstStatus::Ok;
    std::deque<KstStatus> lookupFailures;                       // one is used up by each attempt
    std::string missingError = "IDL:Kestrune/LookupError:1.0";  // raised for an unknown component

    std::vector<std::string> log;
    int liveReferences = 0;
};

// The one script of the process. Change or read it only while no call is running.
VQ_VISIBLE RepositoryScript& TheRepository();

}  // namespace vq::standin
