import type { ContactFormOptions } from "../api/contacts";

/** The option lists until the service's arrive. */
export const emptyContactOptions: ContactFormOptions = {
  genders: [],
  salutations: [],
  titles: [],
  leadSources: [],
  lifecycleStages: [],
  managers: [],
  users: [],
};
