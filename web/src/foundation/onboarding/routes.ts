import { createRoute, lazyRouteComponent } from "@tanstack/react-router";
import { rootRoute } from "../frame/rootRoute";

const onboardingCompanyRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "onboarding/company",
  component: lazyRouteComponent(() => import("./CompanyOnboardingPage"), "CompanyOnboardingPage"),
});
const onboardingVerifyRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "onboarding/verify",
  component: lazyRouteComponent(() => import("./VerifyPendingPage"), "VerifyPendingPage"),
});

/** The routes of this part below the root. */
export const routes = [onboardingCompanyRoute, onboardingVerifyRoute] as const;
