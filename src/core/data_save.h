#pragma once

#include <string>
#include <vector>

namespace quillan {

/// "GlobalData" was merged in this sign-in.
inline bool getGlobalDataOnce = false;

// The outcomes of cloud reads. The main menu and the world map poll and clear them.

/// A document was merged.
inline bool isDataRecover = false;
/// A document was merged, so the restaurant cards may be out of date.
inline bool TruckCheckAfterData = false;
/// Restaurant 1's document was merged.
inline bool isDataRecoverFor1 = false;
inline bool isDataRecoverFail = false;
/// A document did not exist.
inline bool isDataRecoverFailNoDoc = false;
/// Restaurant 1's document did not exist.
inline bool isDataRecoverFailNoDoc1 = false;

/// Whether the restaurant's document was merged, or found missing, since the launch and the last sign-out.
bool isTruckDataLoaded(int country, int truck);
void setTruckDataLoaded(int country, int truck, bool loaded);
/// True once when the latest request for that restaurant's document has been merged, or found none. The flags above do
/// not say which document they are about.
bool takeTruckAnswer(int truck);

/// Copies progress between the store and the signed-in player's cloud documents: one global, one per restaurant. A
/// document is a list of stored keys with their integers. It is never written before it has been read.
struct DataSave {
    DataSave() = delete;
    using Keys = std::vector<std::string>;
    using Values = std::vector<int>;

    static Keys GlobalDataEntry();
    static Keys Truck_DataEntry(int country, int truck);

    static void SaveGlobalData();
    static void SaveTruckData(int country, int truck);
    /// While signed out nothing is sent, and nothing is queued.
    static void DataSaveOnServer(const std::string& name, const Keys& keys, const Values& values);

    static void getGlobalData();
    static void getTruckData(int country, int truck);
    static void DataGetFromServer(const std::string& name, const Keys& keys);
    /// Requests the global document and restaurant 1's, unless this sign-in has them already.
    static void loadAtSignIn();
    /// Between these two `loadAtSignIn` waits, because a first start's defaults would overwrite what it merges.
    static void holdLoading();
    static void releaseLoading();

    /// Merges a document: what was spent while signed out comes off the cloud's wallet, then the larger value wins.
    /// Keys that the document does not hold are passed over.
    static void getDataResult(const std::string& name, const Keys& keys, const Values& values);
    /// The cloud has no such document.
    static void CheckGlobalDataSave(const std::string& name);
    /// At sign-out: every document has to be read again before it may be written.
    static void forgetAccount();
};

} // namespace quillan
