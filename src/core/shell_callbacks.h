#pragma once

#include <optional>
#include <string>
#include <vector>

/// What the shell reports to the game. Any thread may call these: each hands its work to the engine's thread, which
/// does it at the start of its next frame, in the order of the calls. Numbers arrive as decimal text.
namespace quillan::callback {

void PauseView();
void ResumeView();
void GetCurrentVersion(std::string version);
void ForcefullyUpdate(const std::string& number);
void getMorePath(std::string picture);

/// The one callback that answers at once, on the caller's thread.
bool isSoundFIleExist(const std::string& file);
/// Makes the mounted expansion file the only search path.
void getMountFilePath(std::string path);

void getDownloadPercentage(const std::string& number);
void downloadFIleSuccess(std::string file);
void DownloadFinishCallback();
void downLoadCancelCallback(bool cancelled);

void SignInSuccessfully();
void SignOutSuccessfully();
void GetSignedInAccountName(std::string name);

/// The cloud is ready to be read.
void LoadData();
/// Lists that are absent or differ in length make it a failed read.
void readDataCallback(std::string document, std::optional<std::vector<std::string>> keys,
                      std::optional<std::vector<int>> values);
void readDataFailCallback();
void NotSuchDocumentFail(std::string document);

/// A rewarded video was watched to its end.
void getReward();
void BannerAdShowFlag();
void BannerAdHideFlag();
/// The banner leaves that many percent of the height, plus one.
void ScaleMyView(const std::string& number);

void StarIncrease(const std::string& number);
void IncreseDiamond(const std::string& decimal);
void UpgradePriceChange(const std::string& number);
void TimeDifficulty(const std::string& number);

} // namespace quillan::callback
