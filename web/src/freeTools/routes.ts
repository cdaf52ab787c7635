import { createRoute, lazyRouteComponent } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";

const breakEvenCalculatorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "break-even-calculator",
  component: lazyRouteComponent(() => import("./calculators/CalculatorPages"), "BreakEvenCalculator"),
});
const creditNoteGeneratorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "credit-note-generator",
  component: lazyRouteComponent(() => import("./generator/generatorPages"), "CreditNoteGeneratorPage"),
});
const currencyConverterRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "currency-converter",
  component: lazyRouteComponent(() => import("./serverTools/CurrencyConverter"), "CurrencyConverter"),
});
const gstCalculatorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "gst-calculator",
  component: lazyRouteComponent(() => import("./calculators/CalculatorPages"), "GstCalculator"),
});
const hsnCodeFinderRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "hsn-code-finder",
  component: lazyRouteComponent(() => import("./serverTools/HsnCodeFinder"), "HsnCodeFinder"),
});
const invoiceGeneratorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "invoice-generator",
  component: lazyRouteComponent(() => import("./generator/generatorPages"), "InvoiceGeneratorPage"),
});
const lateFeeCalculatorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "late-fee-calculator",
  component: lazyRouteComponent(() => import("./calculators/CalculatorPages"), "LateFeeCalculator"),
});
const loanCalculatorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "loan-calculator",
  component: lazyRouteComponent(() => import("./serverTools/LoanCalculator"), "LoanCalculator"),
});
const markupCalculatorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "markup-calculator",
  component: lazyRouteComponent(() => import("./calculators/CalculatorPages"), "MarkupCalculator"),
});
const orderConfirmationGeneratorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "order-confirmation-generator",
  component: lazyRouteComponent(() => import("./generator/generatorPages"), "OrderConfirmationGeneratorPage"),
});
const packingSlipGeneratorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "packing-slip-generator",
  component: lazyRouteComponent(() => import("./generator/generatorPages"), "PackingSlipGeneratorPage"),
});
const profitMarginCalculatorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "profit-margin-calculator",
  component: lazyRouteComponent(() => import("./calculators/CalculatorPages"), "ProfitMarginCalculator"),
});
const purchaseOrderGeneratorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "purchase-order-generator",
  component: lazyRouteComponent(() => import("./generator/generatorPages"), "PurchaseOrderGeneratorPage"),
});
const quoteGeneratorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "quote-generator",
  component: lazyRouteComponent(() => import("./generator/generatorPages"), "QuoteGeneratorPage"),
});
const salesTaxCalculatorRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "sales-tax-calculator",
  component: lazyRouteComponent(() => import("./calculators/CalculatorPages"), "SalesTaxCalculator"),
});

/** The routes of this part below the root. */
export const routes = [
  breakEvenCalculatorRoute,
  creditNoteGeneratorRoute,
  currencyConverterRoute,
  gstCalculatorRoute,
  hsnCodeFinderRoute,
  invoiceGeneratorRoute,
  lateFeeCalculatorRoute,
  loanCalculatorRoute,
  markupCalculatorRoute,
  orderConfirmationGeneratorRoute,
  packingSlipGeneratorRoute,
  profitMarginCalculatorRoute,
  purchaseOrderGeneratorRoute,
  quoteGeneratorRoute,
  salesTaxCalculatorRoute,
] as const;
