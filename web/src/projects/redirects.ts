import { type RedirectRule, moved, openCreate } from "../foundation/navigation/redirectRules";

/** The projects addresses that only send the browser elsewhere, by route id. */
export const projectsRedirects = {
  "/projects": moved("/project", { keepQuery: true, replace: true }),
  "/project/tasks/create": openCreate("/project/tasks"),
  "/project/teams/create": openCreate("/project/teams"),
} satisfies Record<string, RedirectRule>;
