/*
 * Answers account and document requests on the spot: signing in reports success at once, a read
 * turns its outcome into one of three callbacks, and a write returns its result without sending a
 * callback.
 */
#include "platform/shell/local_account.h"

#include "core/shell_callbacks.h"

namespace quillan::local_account {
namespace {

using Keys = std::vector<std::string>;
using Values = std::vector<int>;

void sendEntries(const std::string& name, const CloudDocument& document) {
    // The two lists run in parallel: the value at an index belongs to the key at the same index.
    Keys keys;
    Values values;
    for (const auto& [key, value] : document) {
        keys.push_back(key);
        values.push_back(value);
    }
    callback::readDataCallback(name, std::move(keys), std::move(values));
}

} // namespace

void signIn() {
    callback::GetSignedInAccountName("Local player");
    callback::SignInSuccessfully();
    callback::LoadData();
}

void readDocument(CloudStorage& cloud, const ShellArguments& arguments) {
    const auto& name = std::get<std::string>(arguments.at(0));
    const CloudRead read = cloud.read(name);
    switch (read.outcome) {
    case CloudRead::Outcome::Found:
        return sendEntries(name, read.document);
    case CloudRead::Outcome::Missing:
        return callback::NotSuchDocumentFail(name);
    case CloudRead::Outcome::Failed:
        return callback::readDataFailCallback();
    }
}

bool writeDocument(CloudStorage& cloud, const ShellArguments& arguments) {
    const auto& keys = std::get<Keys>(arguments.at(1));
    const auto& values = std::get<Values>(arguments.at(2));
    CloudDocument document;
    // A repeated key keeps its last value. With fewer values than keys, at() throws before
    // anything is written; surplus values are ignored.
    for (std::size_t index = 0; index < keys.size(); ++index)
        document[keys[index]] = values.at(index);
    return cloud.write(std::get<std::string>(arguments.at(0)), document);
}

} // namespace quillan::local_account
