import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";

// A stand-in for a company's website: tests put a pasted lead form on it and open it in a browser.

let websitePage = "<!doctype html><title>Website</title>";

export const websiteTestControls: RouteModule = {
  name: "website-test-controls",
  reset: () => {
    websitePage = "<!doctype html><title>Website</title>";
  },
  routes: [
    {
      method: "PUT",
      path: "/__test/website",
      handler: async (context) => {
        const body = await readBody(context.request, z.object({ html: z.string() }));
        websitePage = body.html;
        sendJson(context.response, 200, { stored: true });
      },
    },
    {
      method: "GET",
      path: "/__test/website",
      handler: ({ response }) => {
        response.writeHead(200, { "Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-store" });
        response.end(websitePage);
      },
    },
  ],
};
