import * as accounts from "../accounts/routes";
import * as crm from "../crm/routes";
import * as documentDesigner from "../documentDesigner/routes";
import * as documents from "../documents/routes";
import * as emailDesigner from "../emailDesigner/routes";
import * as finance from "../finance/routes";
import * as account from "../foundation/account/routes";
import * as auth from "../foundation/auth/routes";
import * as designSystem from "../foundation/designSystem/routes";
import { homeRoute } from "../foundation/frame/homeRoute";
import { rootRoute } from "../foundation/frame/rootRoute";
import { settingsRoute } from "../foundation/frame/settings/settingsRoute";
import * as onboarding from "../foundation/onboarding/routes";
import * as freeTools from "../freeTools/routes";
import * as pos from "../pos/routes";
import * as products from "../products/routes";
import * as projects from "../projects/routes";
import * as reports from "../reports/routes";
import * as settings from "../settings/routes";

/**
 * Every route of the client: each part's own routes and its pages inside the settings frame.
 * Loaded on demand by the app router (appRouter.ts), never with the first screen.
 */
export const routeTree = rootRoute.addChildren([
  homeRoute,
  ...auth.routes,
  ...onboarding.routes,
  ...account.routes,
  ...designSystem.routes,
  ...accounts.routes,
  ...crm.routes,
  ...products.routes,
  ...documents.routes,
  ...finance.routes,
  ...documentDesigner.routes,
  ...pos.routes,
  ...reports.routes,
  ...projects.routes,
  ...settings.routes,
  ...emailDesigner.routes,
  ...freeTools.routes,
  settingsRoute.addChildren([
    ...documents.settingsFrameRoutes,
    ...finance.settingsFrameRoutes,
    ...documentDesigner.settingsFrameRoutes,
    ...settings.settingsFrameRoutes,
    ...emailDesigner.settingsFrameRoutes,
  ]),
]);
