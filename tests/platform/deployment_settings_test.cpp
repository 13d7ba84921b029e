#include "platform/deployment_settings.h"

#include <fstream>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/system_info_linux.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace skarvel {
namespace {

using test::ScopedEnvironment;

// Why the settings of the environment are refused; "accepted" when they are not.
std::string Refusal() {
  try {
    ReadDeploymentSettings();
    return "accepted";
  } catch (const SettingsError& error) {
    return error.what();
  }
}

TEST(DeploymentSettingsTest, DefaultsToLocalhostAndPort21) {
  ScopedEnvironment host("SKARVEL_SERVICE_HOST", std::nullopt);
  ScopedEnvironment port("SKARVEL_FTP_PORT", std::nullopt);
  const DeploymentSettings settings = ReadDeploymentSettings();
  EXPECT_EQ(settings.service_host, "localhost");
  EXPECT_EQ(settings.ftp_port, 21);
  EXPECT_EQ(ServiceBaseUrlFor(settings.service_host), "http://localhost/skv/skv.dll");
}

TEST(DeploymentSettingsTest, TheDownloadServerIsTheServiceHostWithoutItsPort) {
  ScopedEnvironment port("SKARVEL_FTP_PORT", "2121");
  for (const auto& [given, download] :
       {std::pair{"config.example.org:8080", "config.example.org"},
        std::pair{"10.1.2.3", "10.1.2.3"}, std::pair{"[::1]:8080", "[::1]"}}) {
    ScopedEnvironment host("SKARVEL_SERVICE_HOST", given);
    const DeploymentSettings settings = ReadDeploymentSettings();
    EXPECT_EQ(settings.service_host, given);
    EXPECT_EQ(settings.DownloadHost(), download);
    EXPECT_EQ(settings.ftp_port, 2121);
  }
}

TEST(DeploymentSettingsTest, RefusesValuesThatWouldChangeTheUrlsOrAreNoPort) {
  for (const char* host : {"evil.example/x?y=", "user@host", "host:port", "a b", "host:123456"}) {
    ScopedEnvironment variable("SKARVEL_SERVICE_HOST", host);
    EXPECT_THROW(ReadDeploymentSettings(), SettingsError) << host;
  }
  // A port out of range is a wrong setting, not a service that does not answer.
  for (const char* host : {"host:70000", "host:0", "[::1]:65536", "10.0.0.1:00000"}) {
    ScopedEnvironment variable("SKARVEL_SERVICE_HOST", host);
    EXPECT_NE(Refusal().find("SKARVEL_SERVICE_HOST"), std::string::npos) << host;
  }
  for (const char* host : {"host:65535", "host:1", "[::1]"}) {
    ScopedEnvironment variable("SKARVEL_SERVICE_HOST", host);
    EXPECT_EQ(ReadDeploymentSettings().service_host, host);
  }
  ScopedEnvironment host("SKARVEL_SERVICE_HOST", std::nullopt);
  for (const char* port : {"0", "65536", "ftp", "21x"}) {
    ScopedEnvironment variable("SKARVEL_FTP_PORT", port);
    EXPECT_NE(Refusal().find("SKARVEL_FTP_PORT"), std::string::npos) << port;
  }
}

TEST(DeploymentSettingsTest, TheServerRootIsAnAbsoluteFolder) {
  {
    ScopedEnvironment root("SKARVEL_FIREBIRD_ROOT", std::nullopt);
    EXPECT_EQ(ReadDeploymentSettings().firebird_root, "/opt/firebird");
  }
  {
    ScopedEnvironment root("SKARVEL_FIREBIRD_ROOT", "/srv/fb");
    EXPECT_EQ(ReadDeploymentSettings().firebird_root, "/srv/fb");
  }
  ScopedEnvironment root("SKARVEL_FIREBIRD_ROOT", "opt/firebird");
  EXPECT_THROW(ReadDeploymentSettings(), SettingsError);
}

// The service as a URL: its scheme says whether it is reached over TLS; the download server is
// still its host.
TEST(DeploymentSettingsTest, TheServiceUrlChoosesHttpsAndKeepsTheHostForDownloads) {
  ScopedEnvironment host("SKARVEL_SERVICE_HOST", std::nullopt);
  for (const auto& [url, service, base] :
       {std::tuple{"https://config.example.org:8443", "config.example.org:8443",
                   "https://config.example.org:8443/skv/skv.dll"},
        std::tuple{"HTTPS://config.example.org/", "config.example.org",
                   "https://config.example.org/skv/skv.dll"},
        std::tuple{"http://10.1.2.3", "10.1.2.3", "http://10.1.2.3/skv/skv.dll"}}) {
    ScopedEnvironment variable("SKARVEL_SERVICE_URL", url);
    const DeploymentSettings settings = ReadDeploymentSettings();
    EXPECT_EQ(settings.service_host, service) << url;
    EXPECT_EQ(settings.ServiceBaseUrl(), base) << url;
    EXPECT_EQ(settings.DownloadHost(),
              std::string(service).substr(0, std::string(service).find(':')));
  }
  // The plain host keeps meaning plain HTTP.
  ScopedEnvironment url("SKARVEL_SERVICE_URL", std::nullopt);
  ScopedEnvironment plain("SKARVEL_SERVICE_HOST", "config.example.org");
  EXPECT_EQ(ReadDeploymentSettings().ServiceBaseUrl(), "http://config.example.org/skv/skv.dll");
}

TEST(DeploymentSettingsTest, RefusesAServiceUrlThatNamesMoreThanAServerOrClashes) {
  ScopedEnvironment host("SKARVEL_SERVICE_HOST", std::nullopt);
  for (const char* url : {"ftp://config.example.org", "https://config.example.org/skv",
                          "https://user@config.example.org", "https://config.example.org:70000",
                          "config.example.org", "https://"}) {
    ScopedEnvironment variable("SKARVEL_SERVICE_URL", url);
    EXPECT_NE(Refusal().find("SKARVEL_SERVICE_URL"), std::string::npos) << url;
  }
  // Both at once would leave open whether the service is reached over TLS.
  ScopedEnvironment url("SKARVEL_SERVICE_URL", "https://config.example.org");
  ScopedEnvironment plain("SKARVEL_SERVICE_HOST", "config.example.org");
  const std::string refusal = Refusal();
  EXPECT_NE(refusal.find("SKARVEL_SERVICE_URL and SKARVEL_SERVICE_HOST"), std::string::npos)
      << refusal;
}

TEST(DeploymentSettingsTest, FtpTlsIsOffOrRequired) {
  for (const auto& [value, tls] : {std::pair<std::optional<std::string>, bool>{std::nullopt, false},
                                   {"off", false},
                                   {"required", true},
                                   {"Required", true}}) {
    ScopedEnvironment variable("SKARVEL_FTP_TLS", value);
    EXPECT_EQ(ReadDeploymentSettings().ftp_tls, tls) << value.value_or("(unset)");
  }
  for (const char* value : {"yes", "on", "optional"}) {
    ScopedEnvironment variable("SKARVEL_FTP_TLS", value);
    EXPECT_NE(Refusal().find("SKARVEL_FTP_TLS"), std::string::npos) << value;
  }
}

// A CA file that cannot be read would refuse every certificate, which would read as a server
// fault: it is a wrong setting, said at start-up.
TEST(DeploymentSettingsTest, TheCaFileIsAFileThisUserCanRead) {
  test::TempFolder folder;
  std::ofstream(folder.File("maker-ca.pem")) << "-----BEGIN CERTIFICATE-----\n";
  {
    ScopedEnvironment variable("SKARVEL_CA_FILE", std::nullopt);
    EXPECT_EQ(ReadDeploymentSettings().ca_file, "");
  }
  {
    ScopedEnvironment variable("SKARVEL_CA_FILE", folder.File("maker-ca.pem"));
    EXPECT_EQ(ReadDeploymentSettings().ca_file, folder.File("maker-ca.pem"));
  }
  // Mistakes an administrator makes: a key or an empty file where the authorities belong.
  std::ofstream(folder.File("maker-ca.key")) << "-----BEGIN PRIVATE KEY-----\n";
  std::ofstream(folder.File("empty.pem")).flush();
  for (const std::string& file :
       {std::string("maker-ca.pem"), folder.File("missing.pem"), folder.path(),
        folder.File("maker-ca.key"), folder.File("empty.pem")}) {
    ScopedEnvironment variable("SKARVEL_CA_FILE", file);
    EXPECT_NE(Refusal().find("SKARVEL_CA_FILE"), std::string::npos) << file;
  }
}

TEST(SystemInfoTest, TheTemporaryFolderFollowsTmpdirAndEndsInASeparator) {
  ScopedEnvironment tmpdir("TMPDIR", "/var/tmp");
  EXPECT_EQ(LinuxSystemInfo().TemporaryFolder(), "/var/tmp/");
}

}  // namespace
}  // namespace skarvel
