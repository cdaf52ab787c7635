import type { Handler, Method } from "../http/types.js";
import { areas } from "./index.js";

/**
 * The handler that would answer this method and path if the named area did not: the
 * same route of the first area listed after it. Looked up per call, since the area
 * list is complete only once every route module has loaded.
 */
export function laterHandler(areaName: string, method: Method, path: string): Handler {
  return (context) => {
    const start = areas.findIndex((area) => area.name === areaName);
    const route = areas
      .slice(start + 1)
      .flatMap((area) => area.routes)
      .find((candidate) => candidate.method === method && candidate.path === path);
    if (!route) throw new Error(`No area after ${areaName} answers ${method} ${path}.`);
    return route.handler(context);
  };
}
