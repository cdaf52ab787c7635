/** Keys other CRM resources invalidate. */
export const forecastKeys = { all: ["crm-forecast"] as const };
