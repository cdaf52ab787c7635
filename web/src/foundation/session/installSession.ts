// Imported by the entry module before the first request: service requests, and the tax
// word of the company, read the session through what is installed here.
import { installApiSession } from "../api/apiSession";
import { installTaxTermSource } from "../format/taxTerm";
import { readStored } from "../storage/browserStorage";
import { storageKeys } from "../storage/storageKeys";
import { clearSession } from "./clearSession";
import { fetchMe } from "./currentUser";
import { withImpersonation } from "./impersonationParam";
import { refreshToken } from "./tokenRefresh";
import { getCompanyId, getToken } from "./tokenStorage";

installApiSession({
  token: getToken,
  companyId: getCompanyId,
  locale: () => readStored("local", storageKeys.language),
  withImpersonation,
  refresh: refreshToken,
  end: clearSession,
});

installTaxTermSource(fetchMe);
