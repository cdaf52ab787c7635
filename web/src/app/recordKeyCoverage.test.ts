// Every change to a record must make every view of that record load again, in any subsystem. Views
// share the record's key root; this check runs each change that the api modules declare and each key
// factory they export, and holds them to that rule.

import type { QueryKey } from "@tanstack/react-query";
import { describe, expect, it, vi } from "vitest";
import type { InvalidatingMutationOptions } from "../foundation/api/json";
import { recordRoot, recordTypes, type RecordType } from "../foundation/api/recordKeys";

const id = "rec-7";
const requests: string[] = [];
const mutations: Array<{ hook: string; options: InvalidatingMutationOptions<unknown, unknown> }> = [];
const current = { hook: "" };

vi.mock("../foundation/api/apiFetch", async (original) => ({
  ...(await original<object>()),
  apiFetch: async (path: string) => {
    requests.push(String(path));
    return new Response("{}", { status: 200, headers: { "Content-Type": "application/json" } });
  },
}));
vi.mock("../foundation/api/json", async (original) => ({
  ...(await original<object>()),
  useInvalidatingMutation: (options: InvalidatingMutationOptions<unknown, unknown>) => {
    mutations.push({ hook: current.hook, options });
    return {};
  },
}));

/** A value that is the id wherever it is read: as text, as any field of an object, as JSON. */
const anything: unknown = new Proxy(() => id, {
  get: (_target, property) => (property === Symbol.toPrimitive ? () => id : anything),
  apply: () => id,
});

/** Which requests change which record type: the path, with the record's id where it names one. */
const recordPaths: Record<RecordType, RegExp> = {
  accounts: /^\/api\/v1\/(?:accounts|suppliers|customers)(?:\/([^/?]+))?/,
  timesheets: /^\/api\/v1\/timesheets(?:\/([^/?]+))?/,
  products: /^\/api\/v1\/products(?:\/([^/?]+))?/,
  projects: /^\/api\/v1\/projects(?:\/([^/?]+))?/,
  documents: /^\/api\/v1\/(?:documents|invoices|quotes)(?:\/([^/?]+))?/,
  contacts: /^\/api\/v1\/contacts(?:\/([^/?]+))?/,
  leads: /^\/api\/v1\/crm\/leads(?:\/([^/?]+))?/,
  employees: /^\/api\/v1\/hrm\/employees(?:\/([^/?]+))?/,
};

/** The words that start the keys of each record type's views. */
const keyWords: Record<RecordType, RegExp> = {
  accounts: /^(?:accounts?|suppliers?|customers?)(?:-|$)/,
  timesheets: /^timesheets?(?:-|$)/,
  // Catalogues, categories and groups of products are records of their own.
  products: /^products?(?:-(?!catalogs?$|categor(?:y|ies)$|groups?$)|$)/,
  // Approvals, tasks and teams of projects are records of their own.
  projects: /^projects?(?:-(?!approvals?$|tasks?$|teams?$)|$)/,
  // Document designs are records of their own.
  documents: /^documents?(?:-(?!designs?(?:-|$))|$)/,
  contacts: /^contacts?(?:-|$)/,
  leads: /^leads?(?:-|$)/,
  employees: /^employees?(?:-|$)/,
};

/** Keys whose first argument is not the record's id: a search text, a role, another record. */
const notRecords = new Set([
  "contactKeys.accountPicker",
  "accountKeys.byTaxNumber",
  "accountKeys.formOptions",
  "timesheetKeys.projectOptions",
  "documentKeys.timesheetPrefill",
  "productKeys.list",
  "projectKeys.list",
  "projectKeys.contacts",
  "contactKeys.list",
  "contactKeys.formOptions",
  "documentKeys.formConfig",
  "documentKeys.accountPrefill",
  "documentKeys.productGroupPrefill",
  "documentKeys.productPrefill",
  "documentListKeys.workflowStatuses",
]);

/** Writes that change no record: the service only queues a job. */
const changesNothing = new Set(["documents/api/documentList.ts: useBulkDownload"]);

const modules = import.meta.glob<Record<string, unknown>>(["../**/api/*.ts", "!../**/*.test.ts"], {
  eager: true,
});

const covers = (keys: readonly QueryKey[], key: readonly unknown[]) =>
  keys.some(
    (candidate) =>
      candidate.length <= key.length && candidate.every((part, index) => Object.is(part, key[index])),
  );

type Change = {
  hook: string;
  path: string;
  type: RecordType;
  key: readonly unknown[];
  invalidated: QueryKey[];
};

async function recordChanges(): Promise<{ changes: Change[]; unread: string[] }> {
  const changes: Change[] = [];
  const unread: string[] = [];
  for (const [file, exports] of Object.entries(modules)) {
    for (const [name, value] of Object.entries(exports)) {
      if (!/^use[A-Z]/.test(name) || typeof value !== "function") continue;
      const before = mutations.length;
      current.hook = `${file.replace("../", "")}: ${name}`;
      const quiet = vi.spyOn(console, "error").mockImplementation(() => undefined);
      try {
        (value as (...args: unknown[]) => unknown)(id, id, id);
      } catch {
        // A hook that needs a rendered component (a query, the router) declares no change here.
      } finally {
        quiet.mockRestore();
      }
      for (const { hook, options } of mutations.slice(before)) {
        const sentBefore = requests.length;
        for (const variables of [id, anything]) {
          await Promise.resolve()
            .then(() => options.mutationFn(variables))
            .catch(() => undefined);
          // A path that says "undefined" did not read these variables: the next ones are tried.
          if (requests.slice(sentBefore).some((path) => path.includes("/undefined"))) {
            requests.splice(sentBefore);
            continue;
          }
          if (requests.length > sentBefore) {
            for (const path of requests.slice(sentBefore)) {
              for (const type of recordTypes) {
                const match = recordPaths[type].exec(path);
                if (!match) continue;
                const key = match[1] === id ? recordRoot(type, id) : [type];
                changes.push({ hook, path, type, key, invalidated: [...options.invalidates({}, variables)] });
              }
            }
            break;
          }
        }
        if (requests.length === sentBefore) unread.push(hook);
      }
    }
  }
  return { changes, unread };
}

describe("record key roots", () => {
  it("gives every key that holds one record the record's root", () => {
    const astray: string[] = [];
    for (const [file, exports] of Object.entries(modules)) {
      for (const [name, factory] of Object.entries(exports)) {
        if (!name.endsWith("Keys") || typeof factory !== "object" || factory === null) continue;
        for (const [member, make] of Object.entries(factory)) {
          if (typeof make !== "function" || notRecords.has(`${name}.${member}`)) continue;
          let key: unknown;
          try {
            key = (make as (...args: unknown[]) => unknown)(id, id, id);
          } catch {
            continue;
          }
          // A record's key names it right after its first word: ["account-edit", id]; a list has a
          // word there: ["timesheets", "weekly", params].
          if (!Array.isArray(key) || typeof key[0] !== "string") continue;
          if (key[1] !== id && !(key[1] === "record" && key[2] === id)) continue;
          for (const type of recordTypes) {
            if (!keyWords[type].test(key[0])) continue;
            if (!covers([recordRoot(type, id)], key))
              astray.push(`${file}: ${name}.${member} → ${JSON.stringify(key)}`);
          }
        }
      }
    }
    expect(astray).toEqual([]);
  });

  it("makes every change to a record refresh the record's root", async () => {
    const { changes } = await recordChanges();
    // The check must see the changes of each record type, else it proves nothing.
    for (const type of recordTypes) expect(changes.some((change) => change.type === type)).toBe(true);
    const stale = changes
      .filter((change) => !changesNothing.has(change.hook) && !covers(change.invalidated, change.key))
      .map((change) => `${change.hook} (${change.path}) refreshes ${JSON.stringify(change.invalidated)}`);
    expect(stale).toEqual([]);
  });
});
