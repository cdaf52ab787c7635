import { fieldErrorsOfFailure } from "./fieldErrors";

/** Where a form shows a failure: errors under their fields, one alert at its top, marked tabs. */
export type ErrorPlacement = {
  /** The errors of the form's own fields, shown under them (also on a tab not open now). */
  fields: Record<string, string>;
  /** The one alert at the top of the form or dialog, or null. */
  alert: string | null;
  /** The tabs holding a field with an error, to be marked. */
  tabs: string[];
};

export type FormLayout = {
  /** Every field the form shows, with the tab holding it (null for a form without tabs). */
  fields: Readonly<Record<string, string | null>>;
  /** The tab open now; fields of other tabs are not on screen. */
  activeTab?: string | null;
};

/**
 * The rule of every form: a field error goes to its field; an error of a field that is not on
 * screen (not in the form, or on another tab), or a message without field errors, goes to the
 * one alert at the top; the tabs holding an errored field are marked.
 */
export function placeErrors(failure: unknown, layout: FormLayout): ErrorPlacement {
  if (failure === null || failure === undefined) return { fields: {}, alert: null, tabs: [] };
  const errors = fieldErrorsOfFailure(failure);
  if (Object.keys(errors).length === 0) {
    return { fields: {}, alert: failure instanceof Error ? failure.message : String(failure), tabs: [] };
  }
  return placeFieldErrors(errors, layout);
}

/** The same rule for field errors a form already holds (the alert only for those not on screen). */
export function placeFieldErrors(errors: Record<string, string>, layout: FormLayout): ErrorPlacement {
  const fields: Record<string, string> = {};
  const hidden: string[] = [];
  const tabs = new Set<string>();
  for (const [field, text] of Object.entries(errors)) {
    if (!(field in layout.fields)) {
      hidden.push(text);
      continue;
    }
    fields[field] = text;
    const tab = layout.fields[field] ?? null;
    if (tab === null) continue;
    tabs.add(tab);
    if ((layout.activeTab ?? null) !== tab) hidden.push(text);
  }
  return { fields, alert: hidden.length > 0 ? hidden.join(" ") : null, tabs: [...tabs] };
}
