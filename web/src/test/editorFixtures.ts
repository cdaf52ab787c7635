/** A signed-in user's profile as the personal details form is given it. */
export const sampleProfile = {
  firstName: "Ann",
  middleName: "",
  lastName: "Lee",
  jobTitle: "",
  email: "ann@example.com",
  phoneOffice: "",
  phoneMobile: "",
};

/** What the new-product page reads before it can be typed in, by path. */
export const newProductReads = {
  "/api/v1/sequence-numbers": { rows: [{ id: 3, name: "Products", sequenceType: "product" }] },
  "/api/v1/sequence-numbers/next": { number: "P-5", value: 5, baseNext: 5, sequenceId: 3 },
  "/api/v1/products/form-options": {},
};
