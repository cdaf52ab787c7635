import { createRoute, lazyRouteComponent } from "@tanstack/react-router";
import { settingsRoute } from "../foundation/frame/settings/settingsRoute";

const settingsDocumentDesignEditorIdRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "document-design-editor/$id",
  component: lazyRouteComponent(() => import("./editor/DocumentDesignerHost"), "DocumentDesignerHost"),
});
const settingsDocumentDesignsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "document-designs",
  component: lazyRouteComponent(() => import("./list/DocumentDesignsPage"), "DocumentDesignsPage"),
});

/** The routes of this part below the root. */
export const routes = [] as const;

/** The routes of this part inside the settings frame. */
export const settingsFrameRoutes = [
  settingsDocumentDesignEditorIdRoute,
  settingsDocumentDesignsRoute,
] as const;
