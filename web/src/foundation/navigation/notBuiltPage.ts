import { lazyRouteComponent } from "@tanstack/react-router";

/** The page of every route whose part of the client is not built yet. */
export const notBuiltPage = lazyRouteComponent(() => import("./NotBuiltPage"), "NotBuiltPage");
