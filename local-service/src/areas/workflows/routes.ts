import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { definitionOf, reminderWorkflowBody, workflowBody } from "./definition.js";
import { workflowOptions, type ReminderKind, type WorkflowDefinition } from "./seed.js";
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

function collectionRoutes([collection, base]: [Collection, string]): Route[] {
  const idOf = (text: string | undefined) => Number(text);
  const write = async (context: Parameters<Route["handler"]>[0], id: number | null) => {
    if (requireUser(context) === null) return;
    const asForm = { status: 422, answer: "fieldLists" } as const;
    let definition: WorkflowDefinition;
    let reminder: { kind: ReminderKind; isDefault: boolean } | undefined;
    if (collection === "reminder") {
      const body = await readBody(context.request, reminderWorkflowBody, asForm);
      definition = definitionOf(body);
      reminder = { kind: body.reminderFor, isDefault: body.isDefault };
    } else {
      definition = definitionOf(await readBody(context.request, workflowBody, asForm));
    }
    const saved =
      id === null
        ? createWorkflow(collection, definition, reminder)
        : updateWorkflow(collection, id, definition, reminder);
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
