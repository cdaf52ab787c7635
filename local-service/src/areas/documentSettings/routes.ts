import { fieldsBody, readBody } from "../../http/body.js";
import { answerList, readListQuery } from "../../http/listQuery.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { recordChange } from "../reference/store.js";
import { settingsCollections, type SettingsCollection } from "./collections.js";
import { sequenceNextRoute } from "./sequences.js";
import type { SettingsRecord } from "./seed.js";
import {
  findRecord,
  keepOneDefault,
  recordsOf,
  removeRecord,
  resetDocumentSettings,
  saveRecord,
} from "./store.js";

function listAnswer(collection: SettingsCollection, url: URL) {
  const rows = recordsOf(collection.kind);
  if (collection.paged === null) return { rows, ...collection.listExtras() };
  const shape = {
    fields: collection.paged.fields,
    searchable: ["name"],
    defaultSort: collection.paged.defaultSort,
  };
  const filtered = collection.paged.filters.reduce((selected, parameter) => {
    const wanted = url.searchParams.get(parameter) ?? "";
    return wanted === "" ? selected : selected.filter((row) => row[parameter] === wanted);
  }, rows);
  return { ...answerList(filtered, readListQuery(url, shape), shape), ...collection.listExtras() };
}

function recordAnswer(collection: SettingsCollection, record: SettingsRecord) {
  if (collection.kind !== "emailSettings") return { [collection.recordKey]: record };
  return { setting: record, isSystem: record.isSystem, ...collection.listExtras() };
}

function recordOr404(context: RequestContext, collection: SettingsCollection): SettingsRecord | undefined {
  const record = findRecord(collection.kind, context.params.id ?? "");
  if (record === undefined) sendError(context.response, 404, collection.notFound);
  return record;
}

async function save(
  context: RequestContext,
  collection: SettingsCollection,
  existing: SettingsRecord | null,
) {
  const fields = await readBody(context.request, fieldsBody, { status: 422, answer: "fieldLists" });
  const { values, errors } = collection.read(fields);
  if (Object.keys(errors).length > 0) {
    sendJson(context.response, 422, { message: Object.values(errors)[0], errors });
    return;
  }
  const record = saveRecord(collection.kind, existing, values);
  keepOneDefault(collection.kind, record, collection.defaultGroup);
  if (collection.reference) recordChange(collection.kind);
  sendJson(context.response, existing === null ? 201 : 200, { [collection.recordKey]: record });
}

function collectionRoutes(collection: SettingsCollection): Route[] {
  const { path } = collection;
  const routes: Route[] = [
    {
      method: "GET",
      path,
      handler: (context) => {
        if (requireUser(context) !== null)
          sendJson(context.response, 200, listAnswer(collection, context.url));
      },
    },
    {
      method: "GET",
      path: `${path}/:id`,
      handler: (context) => {
        if (requireUser(context) === null) return;
        const record = recordOr404(context, collection);
        if (record !== undefined) sendJson(context.response, 200, recordAnswer(collection, record));
      },
    },
    {
      method: "POST",
      path,
      handler: async (context) => {
        if (requireUser(context) !== null) await save(context, collection, null);
      },
    },
    {
      method: "PUT",
      path: `${path}/:id`,
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const record = recordOr404(context, collection);
        if (record !== undefined) await save(context, collection, record);
      },
    },
    {
      method: "DELETE",
      path: `${path}/:id`,
      handler: (context) => {
        if (requireUser(context) === null) return;
        const record = recordOr404(context, collection);
        if (record === undefined) return;
        if (record.isSystem) {
          sendError(context.response, 422, collection.systemDelete);
          return;
        }
        removeRecord(collection.kind, record);
        if (collection.reference) recordChange(collection.kind);
        sendJson(context.response, 200, { success: true });
      },
    },
  ];
  const { formOptions } = collection;
  if (formOptions !== null)
    routes.push({
      method: "GET",
      path: `${path}/form-options`,
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, formOptions());
      },
    });
  return routes;
}

/** Terms, units, sequences, workflow statuses and e-mail templates that documents use. */
export const documentSettings: RouteModule = {
  name: "documentSettings",
  routes: [...settingsCollections.flatMap(collectionRoutes), sequenceNextRoute],
  reset: resetDocumentSettings,
};
