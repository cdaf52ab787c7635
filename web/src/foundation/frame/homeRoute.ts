import { createRoute, redirect } from "@tanstack/react-router";
import { startPageTarget } from "../navigation/startPage";
import { getUserSettings } from "../preferences/userSettings";
import { rootRoute } from "./rootRoute";

/** The bare address opens the user's start page. */
export const homeRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "/",
  beforeLoad: () => {
    throw redirect({ href: startPageTarget(getUserSettings()?.startPage), replace: true });
  },
});
