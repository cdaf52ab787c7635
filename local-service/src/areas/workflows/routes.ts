import { readJson, sendError, sendJson } from "../../http/respond.js";
import type { Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { checkDefinition } from "./definition.js";
import { workflowOptions, type ReminderKind } from "./seed.js";
import {
  createWorkflow,
  deleteWorkflow,
  findWorkflow,
  listed,
  listWorkflows,
  recordsOf,
  resetWorkflows,
  updateWorkflow,
  type Collection,
} from "./store.js";

const bases: Array<[Collection, string]> = [
  ["crm", "/api/v1/crm/workflows"],
  ["reminder", "/api/v1/settings/reminder-workflows"],
];

const isKind = (value: unknown): value is ReminderKind => value === "invoice" || value === "quote";

/** The reminder terms' kind and default switch from a body; null with the problem sent when missing. */
function reminderPart(body: unknown): { kind: ReminderKind; isDefault: boolean } | { error: string } {
  const record = (body ?? {}) as Record<string, unknown>;
  if (!isKind(record.reminderFor)) return { error: "Say whether these are invoice or quote reminder terms." };
  return { kind: record.reminderFor, isDefault: record.isDefault === true };
}

function collectionRoutes([collection, base]: [Collection, string]): Route[] {
  const idOf = (text: string | undefined) => Number(text);
  const write = async (context: Parameters<Route["handler"]>[0], id: number | null) => {
    if (requireUser(context) === null) return;
    const body = await readJson(context.request);
    const checked = checkDefinition(body);
    if ("errors" in checked) {
      sendJson(context.response, 422, { errors: checked.errors });
      return;
    }
    let reminder: { kind: ReminderKind; isDefault: boolean } | undefined;
    if (collection === "reminder") {
      const part = reminderPart(body);
      if ("error" in part) {
        sendJson(context.response, 422, { errors: { reminderFor: [part.error] } });
        return;
      }
      reminder = part;
    }
    const saved =
      id === null
        ? createWorkflow(collection, checked.definition, reminder)
        : updateWorkflow(collection, id, checked.definition, reminder);
    if (saved === null) sendError(context.response, 404, "This workflow no longer exists.");
    else sendJson(context.response, id === null ? 201 : 200, listed(saved, collection));
  };
  return [
    {
      method: "GET",
      path: base,
      handler: (context) => {
        if (requireUser(context) === null) return;
        const kind = context.url.searchParams.get("kind");
        sendJson(context.response, 200, {
          workflows: listWorkflows(collection, isKind(kind) ? kind : undefined),
        });
      },
    },
    {
      method: "GET",
      path: `${base}/options`,
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, workflowOptions);
      },
    },
    { method: "POST", path: base, handler: (context) => write(context, null) },
    { method: "PUT", path: `${base}/:id`, handler: (context) => write(context, idOf(context.params.id)) },
    {
      method: "DELETE",
      path: `${base}/:id`,
      handler: (context) => {
        if (requireUser(context) === null) return;
        if (deleteWorkflow(collection, idOf(context.params.id)))
          sendJson(context.response, 200, { success: true });
        else sendError(context.response, 404, "This workflow no longer exists.");
      },
    },
    {
      method: "GET",
      path: `${base}/:id/records`,
      handler: (context) => {
        if (requireUser(context) === null) return;
        const id = idOf(context.params.id);
        if (!findWorkflow(collection, id))
          sendError(context.response, 404, "This workflow no longer exists.");
        else sendJson(context.response, 200, { records: recordsOf(id) });
      },
    },
  ];
}

/** The CRM's workflows and the documents' reminder terms, both workflows of one kind. */
export const workflows: RouteModule = {
  name: "workflows",
  routes: bases.flatMap(collectionRoutes),
  reset: resetWorkflows,
};
