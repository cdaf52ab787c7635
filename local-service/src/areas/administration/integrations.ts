import { randomBytes } from "node:crypto";
import { z } from "zod";
import { fieldsBody, readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { webOrigin } from "../auth/store.js";
import { sendExport } from "../../http/export.js";
import { activeCompanyId, adminSession, companyOf, moduleKeys, userOf } from "../users/store.js";
import { appLabels, integrationInfo, secretKeys, syncActions, type Connector } from "./integrationSeed.js";
import {
  activeIntegrations,
  connectorOf,
  connectors,
  logs,
  oauthStates,
  setIntegrationActive,
} from "./integrationStore.js";
import { peppolRoutes } from "./peppolRoutes.js";
import { quickbooksMoveRoutes } from "./quickbooksMove.js";

// The extensions and integrations a company switches on, the settings of their
// connectors (signing in at the provider where the connector asks for it), and
// the logs of the connectors' runs.

/** The extension this stand-in refuses to switch, so the page's rollback can be seen. */
const refusedExtension = "dropbox";
const refusedMessage = "Dropbox is not available on your plan.";

function extensionsOf(companyId: number | null) {
  const company = companyOf(companyId);
  const modules = company?.modules ?? [];
  const apps = moduleKeys.map((key, index) => ({
    id: index + 1,
    label: appLabels[key] ?? key,
    description: `Switches the ${(appLabels[key] ?? key).toLowerCase()} pages on for everyone in the company.`,
    integrationType: key,
    category: "app",
    isActive: modules.includes(key),
    isValidated: true,
    hasSettingsButton: false,
    settingUrl: null,
    infoUrl: null,
  }));
  const integrations = integrationInfo.map((info) => {
    const on = companyId !== null && (activeIntegrations.get(companyId)?.has(info.key) ?? false);
    const connector = companyId === null ? null : connectors.get(`${String(companyId)}:${info.key}`);
    return {
      // Dropbox comes without an id, as some of the service's records do.
      ...(info.key === "dropbox" ? {} : { id: 100 + integrationInfo.indexOf(info) }),
      label: info.label,
      description: info.description,
      integrationType: info.key,
      category: "integration",
      isActive: on,
      isValidated: connector
        ? connector.isValidated
        : info.key !== "zoho_crm" && info.key !== "stripe_terminal",
      hasSettingsButton: info.key !== "dropbox",
      settingUrl: info.key === "dropbox" ? null : `/settings/integrations/${info.key}`,
      infoUrl: info.infoUrl,
    };
  });
  return [...apps, ...integrations];
}

function connectorAnswer(type: string, connector: Connector) {
  const label = integrationInfo.find((info) => info.key === type)?.label ?? type;
  const config = { ...connector.config };
  for (const key of secretKeys) if (key in config) config[key] = "";
  return {
    integrationType: type,
    label,
    isActive: connector.isActive,
    isValidated: connector.isValidated,
    usesOauth: connector.usesOauth,
    lastRun: connector.lastRun,
    config,
    // Which secrets are stored: the secrets themselves are never answered.
    storedSecrets: secretKeys.filter((key) => (connector.secrets[key] ?? "") !== ""),
    options: connector.options,
  };
}

const toggleBody = z.object({ state: z.boolean({ error: "Send the new state." }) });
const saveBody = z.object({ isActive: z.boolean().optional(), config: fieldsBody.optional() });
function toggleExtension(context: RequestContext, type: string): Promise<void> | void {
  return (async () => {
    const session = adminSession(context);
    if (!session) return;
    const body = await readBody(context.request, toggleBody, { status: 422, answer: "error" });
    if (type === refusedExtension) return sendJson(context.response, 422, { error: refusedMessage });
    if (moduleKeys.includes(type)) {
      const modules = new Set(session.company.modules);
      if (body.state) modules.add(type);
      else modules.delete(type);
      session.company.modules = moduleKeys.filter((key) => modules.has(key));
    } else if (integrationInfo.some((info) => info.key === type)) {
      setIntegrationActive(session.company.id, type, body.state);
    } else {
      return sendJson(context.response, 404, { error: "Unknown extension." });
    }
    sendJson(context.response, 200, { integrationType: type, isActive: body.state });
  })();
}

function oauthProviderPage(type: string, state: string): string {
  const label = integrationInfo.find((info) => info.key === type)?.label ?? "the provider";
  return `<!doctype html><html><head><meta charset="utf-8"><title>Stand-in provider</title></head><body><h1>Stand-in provider</h1><p>Allow Kestrane to reach your ${label} data?</p><a id="allow" href="/oauth-provider/allow?state=${encodeURIComponent(state)}">Allow</a></body></html>`;
}

/** The run log of the company's connectors, by type and by the day a run started. */
function connectorRuns(context: RequestContext) {
  const session = adminSession(context);
  if (!session) return null;
  const query = context.url.searchParams;
  const type = (query.get("type") ?? "all").trim() || "all";
  const from = query.get("dateFrom") ?? "";
  const to = query.get("dateTo") ?? "";
  const all = session.company.id === 1 ? logs : [];
  const rows = all.filter((log) => {
    const day = String(log.startedOn ?? "").slice(0, 10);
    if (type !== "all" && log.logType !== type) return false;
    if (from !== "" && (day === "" || day < from)) return false;
    return to === "" || (day !== "" && day <= to);
  });
  const integrationTypes = ["all", ...new Set(all.map((log) => String(log.logType)))];
  return { rows, integrationTypes };
}

export const integrationRoutes: Route[] = [
  ...peppolRoutes,
  ...quickbooksMoveRoutes,
  {
    method: "GET",
    path: "/api/v1/report/integration-connectors",
    handler: (context) => {
      const answer = connectorRuns(context);
      if (answer) sendJson(context.response, 200, answer);
    },
  },
  {
    method: "GET",
    path: "/api/v1/report/integration-connectors/export",
    handler: async (context) => {
      const answer = connectorRuns(context);
      if (answer) await sendExport(context, "integration-connectors", answer.rows, null);
    },
  },
  {
    method: "GET",
    path: "/api/v1/extensions",
    handler: (context) => {
      const username = requireUser(context);
      if (username === null) return;
      const user = userOf(username);
      sendJson(context.response, 200, {
        integrations: extensionsOf(user ? activeCompanyId(user, context.request) : null),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/extensions/:type/toggle",
    handler: (context) => toggleExtension(context, context.params.type ?? ""),
  },
  {
    method: "POST",
    path: "/api/v1/extensions/:type/:id/toggle",
    handler: (context) => toggleExtension(context, context.params.type ?? ""),
  },
  {
    method: "GET",
    path: "/api/v1/integration-connectors/:type",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const type = context.params.type ?? "";
      const connector = connectorOf(session.company.id, type);
      if (!connector) return sendError(context.response, 404, "Unknown connector.");
      sendJson(context.response, 200, connectorAnswer(type, connector));
    },
  },
  {
    method: "PUT",
    path: "/api/v1/integration-connectors/:type",
    handler: async (context) => {
      const session = adminSession(context);
      if (!session) return;
      const type = context.params.type ?? "";
      const connector = connectorOf(session.company.id, type);
      if (!connector) return sendError(context.response, 404, "Unknown connector.");
      const body = await readBody(context.request, saveBody, { status: 422 });
      const config = body.config ?? {};
      const profit = config.profitMargin;
      if (profit !== undefined && profit !== "" && !Number.isFinite(Number(profit)))
        return sendError(context.response, 422, "The profit margin must be a number.");
      for (const [key, value] of Object.entries(config)) {
        if (!(key in connector.config)) continue;
        if (secretKeys.includes(key)) {
          if (typeof value === "string" && value !== "") connector.secrets[key] = value;
          continue;
        }
        if (
          key === "companyName" ||
          key === "taxNumber" ||
          key.endsWith("Webhook") ||
          key === "quickbooksApiUrl"
        )
          continue;
        connector.config[key] = value;
      }
      if (body.isActive !== undefined) setIntegrationActive(session.company.id, type, body.isActive);
      sendJson(context.response, 200, connectorAnswer(type, connector));
    },
  },
  {
    method: "POST",
    path: "/api/v1/integration-connectors/:type/sync/:action",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const type = context.params.type ?? "";
      const action = context.params.action ?? "";
      const connector = connectorOf(session.company.id, type);
      if (!connector || !(syncActions[type] ?? []).includes(action))
        return sendError(context.response, 404, "Unknown synchronisation.");
      if (!connector.isActive || !connector.isValidated)
        return sendJson(context.response, 200, {
          success: false,
          message: "Connect and switch the connector on first.",
        });
      if (type === "woo_commerce" && action === "product")
        return sendJson(context.response, 200, {
          success: false,
          message: "The web shop refused the product list: the key may only read orders.",
        });
      connector.lastRun = { date: new Date().toISOString(), status: "done" };
      logs.unshift({
        id: logs.length + 1,
        logType: type,
        integrationName: integrationInfo.find((info) => info.key === type)?.label ?? type,
        status: "running",
        startedOn: new Date().toISOString().slice(0, 16).replace("T", " "),
        duration: 0,
        rowsProcessed: 0,
        rowsInserted: 0,
        rowsUpdated: 0,
        rowsError: 0,
        rowsWarning: 0,
        taskMessage: null,
      });
      sendJson(context.response, 200, { success: true, message: `Synchronisation "${action}" started.` });
    },
  },
  {
    method: "POST",
    path: "/api/v1/integration-connectors/:type/test",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const type = context.params.type ?? "";
      const connector = connectorOf(session.company.id, type);
      if (!connector) return sendError(context.response, 404, "Unknown connector.");
      const works = connector.usesOauth ? connector.isValidated : (connector.secrets.apiKey ?? "") !== "";
      if (works && !connector.usesOauth) connector.isValidated = true;
      sendJson(
        context.response,
        200,
        works
          ? { status: true, message: "The provider answered: connection works." }
          : {
              status: false,
              message: connector.usesOauth ? "Not connected yet." : "Enter the API token first.",
            },
      );
    },
  },
  {
    method: "GET",
    path: "/api/v1/integration-connectors/:type/oauth-url",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const type = context.params.type ?? "";
      const connector = connectorOf(session.company.id, type);
      if (!connector?.usesOauth)
        return sendError(context.response, 404, "This connector does not connect by OAuth.");
      const state = randomBytes(12).toString("base64url");
      oauthStates.set(state, { companyId: session.company.id, type, origin: webOrigin(context.request) });
      const host = context.request.headers.host ?? "127.0.0.1";
      sendJson(context.response, 200, {
        url: `http://${host}/oauth-provider/authorize?connector=${encodeURIComponent(type)}&state=${state}`,
      });
    },
  },
  {
    // The stand-in provider's consent page, on loopback.
    method: "GET",
    path: "/oauth-provider/authorize",
    handler: ({ url, response }) => {
      const state = url.searchParams.get("state") ?? "";
      const pending = oauthStates.get(state);
      if (!pending) return sendError(response, 400, "Unknown authorization request.");
      const page = oauthProviderPage(pending.type, state);
      response.writeHead(200, {
        "Content-Type": "text/html; charset=utf-8",
        "Content-Security-Policy": "default-src 'none'",
      });
      response.end(page);
    },
  },
  {
    method: "GET",
    path: "/oauth-provider/allow",
    handler: ({ url, response }) => {
      const state = url.searchParams.get("state") ?? "";
      const pending = oauthStates.get(state);
      if (!pending) return sendError(response, 400, "Unknown authorization request.");
      oauthStates.delete(state);
      const connector = connectorOf(pending.companyId, pending.type);
      if (connector) connector.isValidated = true;
      response.writeHead(302, {
        Location: `${pending.origin}/settings/integrations/${encodeURIComponent(pending.type)}`,
      });
      response.end();
    },
  },
  {
    method: "POST",
    path: "/api/v1/integration-connectors/:type/disconnect",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const connector = connectorOf(session.company.id, context.params.type ?? "");
      if (!connector) return sendError(context.response, 404, "Unknown connector.");
      connector.isValidated = false;
      connector.secrets = {};
      sendJson(context.response, 200, { disconnected: true });
    },
  },
  {
    method: "GET",
    path: "/api/v1/integration-logs",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const wanted = (context.url.searchParams.get("logType") ?? "").trim().toLowerCase();
      const rows = session.company.id === 1 ? logs : [];
      sendJson(context.response, 200, {
        logs:
          wanted === ""
            ? rows
            : rows.filter(
                (log) =>
                  String(log.logType).includes(wanted) ||
                  String(log.integrationName).toLowerCase().includes(wanted),
              ),
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/report/integration-connector-lines/:type/:headerId",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const header = Number(context.params.headerId);
      const rows =
        header === 2
          ? [
              {
                id: 1,
                operation: "import",
                module: "customer",
                integrationId: "QB-58",
                taskName: "Import customer",
                taskMessage: "Customer Amy's Bird Sanctuary",
                errorCode: null,
                errorMessage: null,
              },
              {
                id: 2,
                operation: "import",
                module: "customer",
                integrationId: "QB-59",
                taskName: "Import customer",
                taskMessage: "Customer Cool Cars",
                errorCode: "E_EMAIL",
                errorMessage: "No e-mail address.",
              },
            ]
          : [];
      sendJson(context.response, 200, { rows });
    },
  },
];
