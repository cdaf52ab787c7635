import { z } from "zod";
import { searchFlag } from "../foundation/format/searchValues";
import { listSearchSchema } from "../foundation/table/listSearchSchema";

const accountRole = () => z.enum(["customer", "supplier"]).optional().catch(undefined);

/** The customers and suppliers list: its role filter and the quick-create dialog it opens. */
export const accountListSearch = listSearchSchema.extend({
  role: accountRole(),
  create: accountRole(),
  createPerson: searchFlag(),
});
