import { createRoute } from "@tanstack/react-router";
import { settingsRoute } from "../foundation/frame/settings/settingsRoute";
import { notBuiltPage } from "../foundation/navigation/notBuiltPage";

const settingsDocumentDesignEditorIdRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "document-design-editor/$id",
  component: notBuiltPage,
});
const settingsDocumentDesignsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "document-designs",
  component: notBuiltPage,
});

/** The routes of this part below the root. */
export const routes = [] as const;

/** The routes of this part inside the settings frame. */
export const settingsFrameRoutes = [
  settingsDocumentDesignEditorIdRoute,
  settingsDocumentDesignsRoute,
] as const;
