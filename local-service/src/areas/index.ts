import type { RouteModule } from "../http/types.js";
import { health } from "../http/health.js";
import { i18n } from "./i18n/routes.js";
import { accountSession } from "./auth/accountSession.js";
import { addressRegister } from "./reference/addressRegister.js";
import { brandImages } from "./brand/routes.js";
import { companyAccess } from "./users/companyAccess.js";
import { companyDirectory } from "./users/companyDirectory.js";
import { demoRecords } from "./lists/demoRecords.js";
import { handoffRoutes } from "./auth/handoffs.js";
import { listSettings } from "./lists/listSettings.js";
import { me } from "./users/me.js";
import { reference } from "./reference/routes.js";
import { registration } from "./auth/registration.js";
import { security } from "./auth/security.js";
import { sessionTestControls } from "../testing/sessionControls.js";
import { userAccount } from "./users/userAccount.js";
import { workflows } from "./workflows/routes.js";
import { dashboardLayouts } from "./reports/routes.js";
import { accounts } from "./accounts/routes.js";
import { gst } from "./gst/routes.js";
import { payments } from "./payments/routes.js";

/** Every area of the service. A new area adds its folder under areas/ and one line here. */
export const areas: RouteModule[] = [
  health,
  brandImages,
  i18n,
  // Registered accounts: answered first, everyone else passes on to the areas below.
  accountSession,
  registration,
  handoffRoutes,
  userAccount,
  companyAccess,
  security,
  // Answers the directory's users first and hands the others on to `me`.
  companyDirectory,
  me,
  reference,
  sessionTestControls,
  listSettings,
  demoRecords,
  addressRegister,
  workflows,
  dashboardLayouts,
  accounts,
  gst,
  payments,
];
