import { seedDemoRecords } from "./seed.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { requireUser } from "../../session/authenticate.js";

const records = seedDemoRecords();

const shape: ListShape = {
  fields: {
    id: "number",
    name: "text",
    email: "text",
    phone: "text",
    city: "text",
    country: "text",
    status: "enum",
    category: "enum",
    reference: "text",
    balance: "number",
    createdOn: "date",
    note: "text",
  },
  searchable: ["name", "email", "city", "reference"],
  defaultSort: "name",
};

/** The sample list: the list contract over seeded rows, for the table's own pages and tests. */
export const demoRecords: RouteModule = {
  name: "demo-records",
  routes: [
    {
      method: "GET",
      path: "/api/v1/demo-records",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, answerList(records, readListQuery(context.url, shape), shape));
      },
    },
  ],
};
