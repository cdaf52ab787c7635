import type { IncomingMessage, ServerResponse } from "node:http";

export type Method = "GET" | "POST" | "PUT" | "PATCH" | "DELETE";

/** What a route handler gets: the request, its parsed address and the path parameters. */
export type RequestContext = {
  request: IncomingMessage;
  response: ServerResponse;
  url: URL;
  params: Record<string, string>;
};

export type Handler = (context: RequestContext) => void | Promise<void>;

export type Route = {
  method: Method;
  /** A path such as "/api/v1/i18n/:code"; ":name" matches one path segment. */
  path: string;
  handler: Handler;
};

/** One area of the service: its routes and how its in-memory state goes back to the seed. */
export type RouteModule = {
  name: string;
  routes: Route[];
  reset?: () => void;
};
