// The runtime's side of the "dbnotification" event.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "standins/db_layer/db_transaction.h"

namespace vq::test {

// Is the transaction's callback while it lives. There can be one at a time.
class Notifications {
public:
    using Script = std::function<void(DbRequest& mainRequest)>;

    explicit Notifications(standin::DbTransaction& db, Script script = {})
        : request_(db.Request()), script_(std::move(script)) {
        current = this;
        request_.notificationCallback = Receive;
    }
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;
    ~Notifications() { request_.notificationCallback = nullptr; }

    // Each warning since the last call as "command text: message", with "null" for a missing text.
    std::vector<std::string> Take() { return std::exchange(received_, {}); }

private:
    static std::int32_t VQ_CALL Receive(DbRequest* mainRequest, NotificationRecord* record,
                                        std::int32_t /*reserved*/) {
        const auto textOf = [](const char16_t* text) { return text ? platform::Utf16ToUtf8(text) : "null"; };
        EXPECT_TRUE(record->kind == NotificationKind::Warning);
        current->received_.push_back(textOf(record->commandText) + ": " + textOf(record->message));
        if (current->script_) current->script_(*mainRequest);
        return 0;
    }

    static inline Notifications* current = nullptr;

    DbRequest& request_;
    Script script_;
    std::vector<std::string> received_;
};

}  // namespace vq::test
