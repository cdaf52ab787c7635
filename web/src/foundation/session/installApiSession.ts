// Service requests read the session through what is installed here; imported once at start.
import { installApiSession } from "../api/apiSession";
import { readStored } from "../storage/browserStorage";
import { storageKeys } from "../storage/storageKeys";
import { clearSession } from "./clearSession";
import { withImpersonation } from "./impersonationParam";
import { currentPagePath, rememberReturnPath } from "./returnPath";
import { refreshToken } from "./tokenRefresh";
import { getCompanyId, getToken } from "./tokenStorage";

installApiSession({
  token: getToken,
  companyId: getCompanyId,
  locale: () => readStored("local", storageKeys.language),
  withImpersonation,
  refresh: refreshToken,
  // A session that ends under the user (no renewal possible) returns to this page after signing in.
  end: () => {
    rememberReturnPath(currentPagePath());
    clearSession();
  },
});
