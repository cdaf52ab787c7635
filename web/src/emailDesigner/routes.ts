import { createRoute, stripSearchParams } from "@tanstack/react-router";
import { settingsRoute } from "../foundation/frame/settings/settingsRoute";
import { notBuiltPage } from "../foundation/navigation/notBuiltPage";
import { listSearchDefaults, listSearchSchema } from "../foundation/table/listSearchSchema";

const settingsEmailDesignEditorIdRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "email-design-editor/$id",
  component: notBuiltPage,
});
const settingsEmailDesignsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "email-designs",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});

/** The routes of this part below the root. */
export const routes = [] as const;

/** The routes of this part inside the settings frame. */
export const settingsFrameRoutes = [settingsEmailDesignEditorIdRoute, settingsEmailDesignsRoute] as const;
