import { createRoute, lazyRouteComponent, stripSearchParams } from "@tanstack/react-router";
import { settingsRoute } from "../foundation/frame/settings/settingsRoute";
import { emailDesignsSearchDefaults, emailDesignsSearchSchema } from "./emailDesignsSearch";

const settingsEmailDesignEditorIdRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "email-design-editor/$id",
  component: lazyRouteComponent(() => import("./editor/EmailDesignEditorRoute"), "EmailDesignEditorRoute"),
});
const settingsEmailDesignsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "email-designs",
  component: lazyRouteComponent(() => import("./list/EmailDesignsRoute"), "EmailDesignsRoute"),
  staticData: { listSettings: "email-designs" },
  validateSearch: emailDesignsSearchSchema,
  search: { middlewares: [stripSearchParams(emailDesignsSearchDefaults)] },
});

/** The routes of this part below the root. */
export const routes = [] as const;

/** The routes of this part inside the settings frame. */
export const settingsFrameRoutes = [settingsEmailDesignEditorIdRoute, settingsEmailDesignsRoute] as const;
