import type { RouteModule } from "../http/types.js";
import { health } from "./health.js";
import { i18n } from "./i18n.js";
import { accountSession } from "./accountSession.js";
import { addressRegister } from "./addressRegister.js";
import { brandImages } from "./brandImages.js";
import { companyAccess } from "./companyAccess.js";
import { companyDirectory } from "./companyDirectory.js";
import { demoRecords } from "./demoRecords.js";
import { handoffRoutes } from "./handoffs.js";
import { listSettings } from "./listSettings.js";
import { me } from "./me.js";
import { reference } from "./reference.js";
import { registration } from "./registration.js";
import { security } from "./security.js";
import { sessionTestControls } from "./sessionTestControls.js";
import { userAccount } from "./userAccount.js";

/** Every area of the service. A new area adds its module file and one line here. */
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
];
