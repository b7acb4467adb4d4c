#include "core/data_save.h"

#include <set>
#include <unordered_set>
#include <utility>

#include "catalogue/configuration.h"
#include "core/shell.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/store.h"
#include "records/difficulty.h"
#include "records/language.h"
#include "records/outfit_benefits.h"
#include "records/running.h"
#include "records/wallet.h"

namespace quillan {
namespace {

constexpr const char* kGlobalDocument = "GlobalData";
constexpr ShellMethod kWrite{kAppActivity, "addDataToDocument", "(Ljava/lang/String;[Ljava/lang/String;[I)V"};
constexpr ShellMethod kRead{kAppActivity, "readDataFromDocument", "(Ljava/lang/String;[Ljava/lang/String;)V"};

/// "GlobalData" was merged or found missing in this sign-in, so writing it loses nothing.
bool globalDocumentRead = false;
/// The player signed out after the last request. An answer that still comes says nothing about the next account.
bool requestsAbandoned = false;
std::set<std::string> answeredDocuments;
bool loadingHeld = false;
bool loadWaiting = false;

std::string truckDocument(int country, int truck) {
    return format("TruckDoc_%d_%d", country, truck);
}

/// 0 for a name that is no restaurant's.
int truckOfDocument(const std::string& name) {
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        if (name == truckDocument(truck, truck))
            return truck;
    }
    return 0;
}

/// None for a name that is no document of the game.
DataSave::Keys keysOfDocument(const std::string& name) {
    if (name == kGlobalDocument)
        return DataSave::GlobalDataEntry();
    const int truck = truckOfDocument(name);
    return truck > 0 ? DataSave::Truck_DataEntry(truck, truck) : DataSave::Keys{};
}

struct Entries {
    DataSave::Keys keys;
    DataSave::Values values;
};

/// The entries of an answer that its document holds, in their order. The shell could send any stored key, such as the
/// wallet in a restaurant's document or "isFirstStart", so the others are passed over, and named in one line.
Entries ownEntries(const std::string& name, const DataSave::Keys& keys, const DataSave::Values& values) {
    constexpr std::size_t kStrangersNamed = 3;
    const DataSave::Keys listed = keysOfDocument(name);
    const std::unordered_set<std::string_view> own(listed.begin(), listed.end());
    Entries kept;
    std::size_t strangers = 0;
    std::string named;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (own.contains(keys[index])) {
            kept.keys.push_back(keys[index]);
            kept.values.push_back(values[index]);
        } else if (++strangers <= kStrangersNamed) {
            named += format("%s\"%s\"", strangers > 1 ? ", " : "", keys[index].c_str());
        }
    }
    if (strangers > kStrangersNamed)
        named += format(" and %zu more", strangers - kStrangersNamed);
    if (strangers > 0)
        logWarning(format("the cloud's answer for %s holds keys that are not the document's, which are passed over: %s",
                          name.c_str(), named.c_str()));
    return kept;
}

std::string loadedKey(int country, int truck) {
    return format("isDataLoaded_%d_%d", country, truck);
}

/// A first configuration locks every item, so it has to come before a merge. It has to come before a save too: a
/// missing item level reads 0, which on another device would win over "locked".
void ensureConfigured(int truck) {
    if (isTruckConfigured(truck))
        return;
    // The level in progress may be another restaurant's, and must not open this one's items.
    const int level = std::exchange(WhichLevel, 1);
    configureTruck(truck);
    WhichLevel = level;
}

void save(const std::string& name, const DataSave::Keys& keys) {
    DataSave::Values values;
    for (const std::string& key : keys)
        values.push_back(store().getInt(key));
    DataSave::DataSaveOnServer(name, keys, values);
}

void clearPendingSpends() {
    for (const Currency currency : kCurrencies)
        store().setInt(pendingSpendKey(currency), 0);
    store().flush();
}

int lessPendingSpend(const std::string& key, int cloudValue) {
    for (const Currency currency : kCurrencies) {
        if (key != balanceKey(currency))
            continue;
        if (const int pending = store().getInt(pendingSpendKey(currency)); pending > 0 && cloudValue >= pending)
            return cloudValue - pending;
    }
    return cloudValue;
}

void keepLarger(const std::string& key, int cloudValue) {
    if (store().getInt(key) < cloudValue)
        store().setInt(key, cloudValue);
}

void mergeGlobalDocument(const DataSave::Keys& keys, const DataSave::Values& values) {
    for (std::size_t index = 0; index < keys.size(); ++index)
        keepLarger(keys[index], lessPendingSpend(keys[index], values[index]));
    clearPendingSpends();
    getGlobalDataOnce = true;
    globalDocumentRead = true;
    DifficultyMode = store().getInt("DifficultyMode");
    LanguageID = store().getInt("LanguageID");
    // The outfits travel, but the benefits that they add up to do not.
    calculateDressBenefitsT1();
    DataSave::SaveGlobalData();
}

void mergeTruckDocument(int truck, const DataSave::Keys& keys, const DataSave::Values& values) {
    if (truck > 0)
        ensureConfigured(truck);
    for (std::size_t index = 0; index < keys.size(); ++index)
        keepLarger(keys[index], values[index]);
    if (truck == 1)
        isDataRecoverFor1 = true;
}

} // namespace

bool isTruckDataLoaded(int country, int truck) {
    return store().getBool(loadedKey(country, truck));
}

void setTruckDataLoaded(int country, int truck, bool loaded) {
    store().setBool(loadedKey(country, truck), loaded);
    store().flush();
}

bool takeTruckAnswer(int truck) {
    return answeredDocuments.erase(truckDocument(truck, truck)) > 0;
}

void DataSave::SaveGlobalData() {
    save(kGlobalDocument, GlobalDataEntry());
}

void DataSave::SaveTruckData(int country, int truck) {
    if (!isTruckDataLoaded(country, truck))
        return;
    ensureConfigured(truck);
    save(truckDocument(country, truck), Truck_DataEntry(country, truck));
}

void DataSave::DataSaveOnServer(const std::string& name, const Keys& keys, const Values& values) {
    const bool global = name == kGlobalDocument;
    if (!isSignIn || (global && !globalDocumentRead))
        return;
    const bool handedOver = shell().call(kWrite, {name, keys, values}).has_value();
    if (global && handedOver)
        clearPendingSpends();
}

void DataSave::getGlobalData() {
    DataGetFromServer(kGlobalDocument, GlobalDataEntry());
}

void DataSave::getTruckData(int country, int truck) {
    DataGetFromServer(truckDocument(country, truck), Truck_DataEntry(country, truck));
}

void DataSave::DataGetFromServer(const std::string& name, const Keys& keys) {
    requestsAbandoned = false;
    answeredDocuments.erase(name);
    shell().call(kRead, {name, keys});
}

void DataSave::loadAtSignIn() {
    loadWaiting = loadingHeld;
    if (loadingHeld || getGlobalDataOnce)
        return;
    getGlobalData();
    if (!isTruckDataLoaded(1, 1))
        getTruckData(1, 1);
}

void DataSave::holdLoading() {
    loadingHeld = true;
}

void DataSave::releaseLoading() {
    loadingHeld = false;
    if (loadWaiting)
        loadAtSignIn();
}

void DataSave::getDataResult(const std::string& name, const Keys& keys, const Values& values) {
    if (requestsAbandoned || keys.size() != values.size()) {
        isDataRecoverFail = true;
        return;
    }
    const Entries own = ownEntries(name, keys, values);
    if (name == kGlobalDocument)
        mergeGlobalDocument(own.keys, own.values);
    else
        mergeTruckDocument(truckOfDocument(name), own.keys, own.values);
    store().flush();
    TruckCheckAfterData = true;
    isDataRecover = true;
    answeredDocuments.insert(name);
}

void DataSave::CheckGlobalDataSave(const std::string& name) {
    if (requestsAbandoned) {
        isDataRecoverFail = true;
        return;
    }
    if (name == kGlobalDocument) {
        globalDocumentRead = true;
        SaveGlobalData();
    } else if (truckOfDocument(name) == 1) {
        isDataRecoverFailNoDoc1 = true;
    }
    isDataRecoverFailNoDoc = true;
    answeredDocuments.insert(name);
}

void DataSave::forgetAccount() {
    getGlobalDataOnce = false;
    globalDocumentRead = false;
    requestsAbandoned = true;
    answeredDocuments.clear();
    loadWaiting = false;
    // Left set, these would have the main menu mark restaurant 1 as loaded again.
    isDataRecoverFor1 = false;
    isDataRecoverFailNoDoc1 = false;
    for (int truck = 1; truck <= kTruckCount; ++truck)
        setTruckDataLoaded(truck, truck, false);
}

} // namespace quillan
