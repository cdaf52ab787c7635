import { describe, expect, it } from "vitest";
import { ApiRequestError } from "./apiError";
import { placeErrors, type FormLayout } from "./errorPlacement";
import { FieldErrorsError } from "./fieldErrors";

const refused = (fieldErrors: Record<string, string>) =>
  new FieldErrorsError("Some details need fixing before this can be saved.", 422, fieldErrors);

const plain: FormLayout = { fields: { firstName: null, lastName: null } };
const tabbed: FormLayout = { fields: { name: "general", salePrice: "prices" }, activeTab: "prices" };

describe("placeErrors", () => {
  it.each([
    { name: "no failure", failure: null, layout: plain, fields: {}, alert: null, tabs: [] },
    {
      name: "a message without field errors",
      failure: new ApiRequestError("Something went wrong on our end.", 500),
      layout: plain,
      fields: {},
      alert: "Something went wrong on our end.",
      tabs: [],
    },
    {
      name: "an error of a field on screen",
      failure: refused({ lastName: "Give a last name." }),
      layout: plain,
      fields: { lastName: "Give a last name." },
      alert: null,
      tabs: [],
    },
    {
      name: "an error of a field the form does not show",
      failure: refused({ status: "This lead has been converted already." }),
      layout: plain,
      fields: {},
      alert: "This lead has been converted already.",
      tabs: [],
    },
    {
      name: "an error on screen and one not",
      failure: refused({ firstName: "Too long.", status: "Converted already." }),
      layout: plain,
      fields: { firstName: "Too long." },
      alert: "Converted already.",
      tabs: [],
    },
    {
      name: "an error of a field on another tab",
      failure: refused({ name: "A product needs a name." }),
      layout: tabbed,
      fields: { name: "A product needs a name." },
      alert: "A product needs a name.",
      tabs: ["general"],
    },
    {
      name: "an error of a field on the open tab",
      failure: refused({ salePrice: "Give a number." }),
      layout: tabbed,
      fields: { salePrice: "Give a number." },
      alert: null,
      tabs: ["prices"],
    },
    {
      name: "a refusal without field errors",
      failure: refused({}),
      layout: tabbed,
      fields: {},
      alert: "Some details need fixing before this can be saved.",
      tabs: [],
    },
  ])("$name", ({ failure, layout, fields, alert, tabs }) => {
    expect(placeErrors(failure, layout)).toEqual({ fields, alert, tabs });
  });
});
