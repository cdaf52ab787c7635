import { createRoute, lazyRouteComponent } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";

const crmLeadsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/leads",
  component: lazyRouteComponent(() => import("./leads/LeadsPage"), "LeadsPage"),
});
const crmPipelinesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/pipelines",
  component: lazyRouteComponent(() => import("./pipeline/PipelinesPage"), "PipelinesPage"),
});
const crmPipelineRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/pipeline",
  component: lazyRouteComponent(() => import("./pipeline/BoardPage"), "BoardPage"),
});
const crmOpportunitiesIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/opportunities/$id",
  component: lazyRouteComponent(() => import("./pipeline/OpportunityPage"), "OpportunityPage"),
});

const crmForecastRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/forecast",
  component: lazyRouteComponent(() => import("./forecast/ForecastPage"), "ForecastPage"),
});

export const routes = [
  crmLeadsRoute,
  crmPipelinesRoute,
  crmPipelineRoute,
  crmOpportunitiesIdRoute,
  crmForecastRoute,
] as const;
