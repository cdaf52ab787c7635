import type { RouteModule } from "../../http/types.js";
import { integrationRoutes } from "./integrations.js";
import { resetIntegrations } from "./integrationStore.js";
import { mailRoutes, resetMail } from "./mail.js";
import { resetSecurity, securityRoutes } from "./security.js";
import { resetSupport, supportRoutes } from "./support.js";

/** The company's and user's administration: security, mail, integrations and support. */
export const administration: RouteModule = {
  name: "administration",
  routes: [...securityRoutes, ...mailRoutes, ...integrationRoutes, ...supportRoutes],
  reset: () => {
    resetSecurity();
    resetMail();
    resetIntegrations();
    resetSupport();
  },
};
