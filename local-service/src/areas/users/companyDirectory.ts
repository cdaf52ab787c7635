import { demoCompanyId, documents } from "./directorySeed.js";
import { directorySearch } from "./directorySearch.js";
import { z } from "zod";
import { readBody, textField } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { issueAccessToken } from "../../session/sessions.js";
import { userOf } from "./store.js";

const AREA = "company-directory";

const signInAsBody = z.object({ email: textField });

export const companyDirectory: RouteModule = {
  name: AREA,
  routes: [
    {
      method: "POST",
      path: "/api/v1/demo-company/join",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const user = userOf(username);
        if (!user?.demoCompanyOffered || !user.registerConfirmed) {
          sendError(context.response, 403, "The demo company is not available to this user.");
          return;
        }
        user.joinedDemo = true;
        sendJson(context.response, 200, { companyId: demoCompanyId });
      },
    },
    {
      method: "GET",
      path: "/api/v1/documents/search",
      handler: directorySearch(
        documents,
        (record) => [record.documentNumber, record.accountName],
        ({ id, documentType, documentNumber, accountName }) => ({
          id,
          documentType,
          documentNumber,
          accountName,
        }),
      ),
    },
    {
      // Test control: a session for any user without the sign-in form.
      method: "POST",
      path: "/__test/sign-in-as",
      handler: async ({ request, response }) => {
        const { email } = await readBody(request, signInAsBody);
        const user = userOf(email);
        if (!user) {
          sendError(response, 404, "No such user.");
          return;
        }
        sendJson(response, 200, { token: issueAccessToken(user.email) });
      },
    },
    {
      // Test stand-in for the analytics provider's tag script: records that it ran.
      method: "GET",
      path: "/analytics/gtag.js",
      handler: ({ response }) => {
        const script = "window.__analyticsScriptLoaded = (window.__analyticsScriptLoaded || 0) + 1;\n";
        response.writeHead(200, {
          "Content-Type": "text/javascript; charset=utf-8",
          "Content-Length": Buffer.byteLength(script),
          "Cache-Control": "no-store",
        });
        response.end(script);
      },
    },
  ],
};
