export { captchaPassed } from "./captcha.js";
export {
  countries,
  countryDefaults,
  currencies,
  industryChoices,
  registerLanguages,
  stateTaxRates,
  taxSystems,
  taxTerms,
} from "./registerOptions.js";
export { addSenderToken, confirmationLink, isSenderTokenPending, webOrigin } from "./registration.js";
