import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { formatCurrency, formatLocaleNumber } from "../../foundation/format/numberFormat";
import { Alert } from "../../foundation/ui/Badge";
import { FreeToolPage, useSignedIn } from "../frame/FreeToolPage";
import { SignUpCard } from "../frame/SignUpCard";
import {
  addTax,
  computeBreakEven,
  computeGst,
  computeLateFee,
  extractTax,
  parseAmountInput,
  priceFromMargin,
  priceFromMarkup,
  pricingFigures,
} from "./arithmetic";
import {
  CalculatorLayout,
  CalculatorNumberField,
  ChoiceField,
  CurrencyField,
  EmptyHint,
  formatPercent,
  ResultCell,
} from "./controls";

function CalculatorFrame({ title, intro, children }: { title: string; intro: string; children: ReactNode }) {
  const signedIn = useSignedIn();
  return (
    <FreeToolPage
      title={title}
      intro={intro}
      after={<SignUpCard className="mt-4" signedIn={signedIn} tone="standing" />}
    >
      {children}
    </FreeToolPage>
  );
}

function Cells({ cells }: { cells: Array<[ReactNode, ReactNode]> }) {
  return (
    <div className="row row-cols-1 row-cols-md-2 g-3 mb-3">
      {cells.map(([label, value], index) => (
        <div className="col" key={index}>
          <ResultCell label={label} value={value} />
        </div>
      ))}
    </div>
  );
}

/** A typed amount, or 0 when it does not read or is negative. */
function zeroUnlessReadable(text: string, allowNegative = false): number {
  const value = parseAmountInput(text);
  if (value === null || (!allowNegative && value < 0)) return 0;
  return value;
}

export function BreakEvenCalculator() {
  const { t, i18n } = useTranslation();
  const [fixed, setFixed] = useState("5,000");
  const [currency, setCurrency] = useState("USD");
  const [price, setPrice] = useState("40");
  const [variable, setVariable] = useState("15");
  const [target, setTarget] = useState("");
  const money = (value: number) => formatCurrency(value, currency, i18n.language);

  const fixedValue = parseAmountInput(fixed);
  const priceValue = parseAmountInput(price);
  let answer: ReactNode;
  if (fixedValue === null || priceValue === null || fixedValue < 0) {
    answer = (
      <EmptyHint>
        {t("free_breakeven.empty", {
          defaultValue: "Type your fixed costs and a price, and the answer appears here.",
        })}
      </EmptyHint>
    );
  } else {
    const targetValue = parseAmountInput(target) ?? 0;
    const result = computeBreakEven({
      fixedCosts: fixedValue,
      pricePerUnit: priceValue,
      variableCostPerUnit: parseAmountInput(variable) ?? 0,
      targetProfit: targetValue,
    });
    answer =
      result === "no-contribution" ? (
        <Alert tone="warning">
          {t("free_breakeven.no_contribution", {
            defaultValue:
              "Each sale costs you at least as much as it brings in, so no number of sales covers your fixed costs. The price has to be higher than the cost per sale.",
          })}
        </Alert>
      ) : (
        <>
          <Cells
            cells={[
              [
                targetValue > 0
                  ? t("free_breakeven.units_target", { defaultValue: "Sales to make that profit" })
                  : t("free_breakeven.units", { defaultValue: "Sales to break even" }),
                formatLocaleNumber(result.units, undefined, i18n.language),
              ],
              [t("free_breakeven.revenue", { defaultValue: "Which brings in" }), money(result.revenue)],
              [
                t("free_breakeven.contribution", { defaultValue: "Each sale covers" }),
                money(result.contributionPerUnit),
              ],
              [
                t("free_breakeven.contribution_margin", {
                  defaultValue: "Of every sale, towards fixed costs",
                }),
                formatPercent(result.contributionMarginPercent, i18n.language),
              ],
            ]}
          />
          <p className="text-muted small">
            {t("free_breakeven.rounded", {
              defaultValue: "Rounded up to a whole sale: part of a sale does not pay a bill.",
            })}
          </p>
        </>
      );
  }

  return (
    <CalculatorFrame
      title={t("free_breakeven.title", { defaultValue: "Break-even calculator" })}
      intro={t("free_tools.blurb_breakeven", {
        defaultValue: "How many sales before your fixed costs are paid.",
      })}
    >
      <CalculatorLayout
        inputs={
          <>
            <CalculatorNumberField
              label={t("free_breakeven.fixed", { defaultValue: "Fixed costs" })}
              value={fixed}
              onChange={setFixed}
              help={t("free_breakeven.fixed_help", {
                defaultValue:
                  "What you pay whether you sell or not — rent, salaries, software. Usually for a month.",
              })}
            />
            <CurrencyField value={currency} onChange={setCurrency} />
            <CalculatorNumberField
              label={t("free_breakeven.price", { defaultValue: "Price per sale" })}
              value={price}
              onChange={setPrice}
            />
            <CalculatorNumberField
              label={t("free_breakeven.variable", { defaultValue: "Cost per sale" })}
              value={variable}
              onChange={setVariable}
              help={t("free_breakeven.variable_help", {
                defaultValue: "What each one costs you to make or deliver.",
              })}
            />
            <CalculatorNumberField
              label={t("free_breakeven.target", { defaultValue: "Profit you want on top (optional)" })}
              value={target}
              onChange={setTarget}
            />
          </>
        }
        answer={answer}
      />
    </CalculatorFrame>
  );
}

type Known = "price" | "margin" | "markup";

export function MarginMarkupCalculator({ lead }: { lead: "margin" | "markup" }) {
  const { t, i18n } = useTranslation();
  const [cost, setCost] = useState("60");
  const [currency, setCurrency] = useState("USD");
  const [known, setKnown] = useState<Known>(lead === "margin" ? "price" : "markup");
  const [price, setPrice] = useState("100");
  const [percent, setPercent] = useState(lead === "margin" ? "40" : "50");
  const money = (value: number) => formatCurrency(value, currency, i18n.language);
  const percentText = (value: number | null) => (value === null ? "—" : formatPercent(value, i18n.language));

  const costValue = parseAmountInput(cost);
  const priceValue = parseAmountInput(price);
  const percentValue = parseAmountInput(percent);
  const valid =
    costValue !== null &&
    costValue >= 0 &&
    (known === "price" ? priceValue !== null && priceValue >= 0 : percentValue !== null);

  let answer: ReactNode;
  if (!valid) {
    answer = (
      <EmptyHint>
        {t("free_pricing.empty", {
          defaultValue: "Type what it costs you and what you know, and the answer appears here.",
        })}
      </EmptyHint>
    );
  } else {
    const figures =
      known === "price"
        ? pricingFigures(costValue, priceValue ?? 0)
        : known === "margin"
          ? priceFromMargin(costValue, percentValue ?? 0)
          : priceFromMarkup(costValue, percentValue ?? 0);
    answer =
      figures === "margin-too-high" ? (
        <Alert tone="warning">
          {t("free_pricing.margin_too_high", {
            defaultValue:
              "A margin of 100% or more has no price — it would mean the item cost you nothing. Try a lower margin.",
          })}
        </Alert>
      ) : (
        <>
          <Cells
            cells={[
              [t("free_pricing.result_price", { defaultValue: "Selling price" }), money(figures.price)],
              [t("free_pricing.result_profit", { defaultValue: "Profit per sale" }), money(figures.profit)],
              [
                t("free_pricing.result_margin", { defaultValue: "Margin" }),
                percentText(figures.marginPercent),
              ],
              [
                t("free_pricing.result_markup", { defaultValue: "Markup" }),
                percentText(figures.markupPercent),
              ],
            ]}
          />
          {figures.marginPercent !== null && figures.markupPercent !== null && (
            <div className="card card-body">
              <p className="fw-medium">
                {t("free_pricing.same_sale", {
                  defaultValue: "A {{markup}} markup is a {{margin}} margin.",
                  markup: percentText(figures.markupPercent),
                  margin: percentText(figures.marginPercent),
                })}
              </p>
              <p className="text-muted mb-0">
                {t("free_pricing.explain", {
                  defaultValue:
                    "Same sale, two ways of describing it. Margin is profit as a share of the price you charge; markup is profit as a share of what the item cost you. Margin is always the smaller number, and it can never reach 100%.",
                })}
              </p>
            </div>
          )}
        </>
      );
  }

  const title =
    lead === "margin"
      ? t("free_margin.title", { defaultValue: "Profit margin calculator" })
      : t("free_markup.title", { defaultValue: "Markup calculator" });
  const intro =
    lead === "margin"
      ? t("free_margin.intro", {
          defaultValue:
            "Your margin on a sale, or the price that earns the margin you want — with the markup beside it, because the two are easy to mix up. No account, no card.",
        })
      : t("free_markup.intro", {
          defaultValue:
            "The price a markup gives you, or the markup a price means — with the margin beside it, because the two are easy to mix up. No account, no card.",
        });

  return (
    <CalculatorFrame title={title} intro={intro}>
      <CalculatorLayout
        inputs={
          <>
            <CalculatorNumberField
              label={t("free_pricing.cost", { defaultValue: "What it costs you" })}
              value={cost}
              onChange={setCost}
            />
            <CurrencyField value={currency} onChange={setCurrency} />
            <ChoiceField
              label={t("free_pricing.known", { defaultValue: "What you know" })}
              value={known}
              onChange={(value) => setKnown(value as Known)}
              options={[
                {
                  value: "price",
                  label: t("free_pricing.known_price", { defaultValue: "The price I sell at" }),
                },
                {
                  value: "margin",
                  label: t("free_pricing.known_margin", { defaultValue: "The margin I want" }),
                },
                {
                  value: "markup",
                  label: t("free_pricing.known_markup", { defaultValue: "The markup I want" }),
                },
              ]}
            />
            {known === "price" && (
              <CalculatorNumberField
                label={t("free_pricing.price", { defaultValue: "Selling price" })}
                value={price}
                onChange={setPrice}
              />
            )}
            {known === "margin" && (
              <CalculatorNumberField
                label={t("free_pricing.margin_wanted", { defaultValue: "Margin you want" })}
                value={percent}
                onChange={setPercent}
                suffix="%"
                help={t("free_pricing.margin_help", { defaultValue: "A share of the selling price." })}
              />
            )}
            {known === "markup" && (
              <CalculatorNumberField
                label={t("free_pricing.markup_wanted", { defaultValue: "Markup you want" })}
                value={percent}
                onChange={setPercent}
                suffix="%"
                help={t("free_pricing.markup_help", { defaultValue: "Added on top of what it costs you." })}
              />
            )}
          </>
        }
        answer={answer}
      />
    </CalculatorFrame>
  );
}

/** A local date as YYYY-MM-DD, `offsetDays` from today. */
export function localIsoDate(offsetDays = 0, now = new Date()): string {
  const date = new Date(now.getFullYear(), now.getMonth(), now.getDate() + offsetDays);
  const pad = (value: number) => String(value).padStart(2, "0");
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

const completeDate = /^\d{4}-\d{2}-\d{2}$/;

export function LateFeeCalculator() {
  const { t, i18n } = useTranslation();
  const [amount, setAmount] = useState("2,500");
  const [currency, setCurrency] = useState("USD");
  const [due, setDue] = useState(() => localIsoDate(-30));
  const [paid, setPaid] = useState(() => localIsoDate(0));
  const [flat, setFlat] = useState("25");
  const [percentOnce, setPercentOnce] = useState("0");
  const [monthly, setMonthly] = useState("1.5");
  const money = (value: number) => formatCurrency(value, currency, i18n.language);

  const amountValue = parseAmountInput(amount);
  const result =
    amountValue !== null && amountValue >= 0 && completeDate.test(due) && completeDate.test(paid)
      ? computeLateFee({
          invoiceAmount: amountValue,
          dueDate: due,
          paidDate: paid,
          flatFee: zeroUnlessReadable(flat),
          percentOnce: zeroUnlessReadable(percentOnce),
          monthlyInterestPercent: zeroUnlessReadable(monthly),
        })
      : null;

  const answer =
    result === null ? (
      <EmptyHint>
        {t("free_latefee.empty", {
          defaultValue: "Type the invoice amount and both dates, and the answer appears here.",
        })}
      </EmptyHint>
    ) : (
      <>
        <Cells
          cells={[
            [
              t("free_latefee.days_late", { defaultValue: "Days late" }),
              formatLocaleNumber(result.daysLate, undefined, i18n.language),
            ],
            [t("free_latefee.total_fee", { defaultValue: "Late fee" }), money(result.totalFee)],
            [t("free_latefee.total_due", { defaultValue: "Now owed" }), money(result.totalDue)],
          ]}
        />
        {result.daysLate === 0 ? (
          <div className="card card-body mb-3">
            {t("free_latefee.on_time", {
              defaultValue: "Paid on or before the due date, so nothing is owed on top.",
            })}
          </div>
        ) : (
          <table className="table mb-3">
            <tbody>
              <tr>
                <td>{t("free_latefee.row_flat", { defaultValue: "Flat fee" })}</td>
                <td className="text-end">{money(result.flatFee)}</td>
              </tr>
              <tr>
                <td>{t("free_latefee.row_percent", { defaultValue: "One-off fee" })}</td>
                <td className="text-end">{money(result.percentFee)}</td>
              </tr>
              <tr>
                <td>
                  {t("free_latefee.row_interest", {
                    defaultValue: "Interest, {{days}} days at {{rate}} a year",
                    days: formatLocaleNumber(result.daysLate, undefined, i18n.language),
                    rate: formatPercent(result.annualRatePercent, i18n.language),
                  })}
                </td>
                <td className="text-end">{money(result.interest)}</td>
              </tr>
            </tbody>
          </table>
        )}
      </>
    );

  return (
    <CalculatorFrame
      title={t("free_latefee.title", { defaultValue: "Invoice late fee calculator" })}
      intro={t("free_latefee.intro", {
        defaultValue:
          "What a late invoice now owes: a flat fee, a percentage, interest by the day, or any mix. No account, no card.",
      })}
    >
      <CalculatorLayout
        inputs={
          <>
            <CalculatorNumberField
              label={t("free_latefee.amount", { defaultValue: "Invoice amount" })}
              value={amount}
              onChange={setAmount}
            />
            <CurrencyField value={currency} onChange={setCurrency} />
            <CalculatorNumberField
              type="date"
              label={t("free_latefee.due", { defaultValue: "Was due" })}
              value={due}
              onChange={setDue}
            />
            <CalculatorNumberField
              type="date"
              label={t("free_latefee.paid", { defaultValue: "Paid (or today)" })}
              value={paid}
              onChange={setPaid}
            />
            <CalculatorNumberField
              label={t("free_latefee.flat", { defaultValue: "Flat fee" })}
              value={flat}
              onChange={setFlat}
            />
            <CalculatorNumberField
              label={t("free_latefee.percent_once", { defaultValue: "One-off fee" })}
              value={percentOnce}
              onChange={setPercentOnce}
              suffix="%"
            />
            <CalculatorNumberField
              label={t("free_latefee.monthly", { defaultValue: "Interest per month" })}
              value={monthly}
              onChange={setMonthly}
              suffix="%"
              help={t("free_latefee.monthly_help", {
                defaultValue: "Charged by the day, so one day late is not a whole month.",
              })}
            />
          </>
        }
        answer={
          <>
            {answer}
            <div className="card card-body">
              <h2 className="h6">
                {t("free_latefee.before_title", { defaultValue: "Before you charge it" })}
              </h2>
              <p className="mb-0">
                {t("free_latefee.before_text", {
                  defaultValue:
                    "A late fee holds up when the customer agreed to it before the work — in your contract or on the invoice terms. Many US states also limit how much interest or late fee you can charge, and this calculator does not know your state’s limit. Check it before you send the bill.",
                })}
              </p>
            </div>
          </>
        }
      />
    </CalculatorFrame>
  );
}

export function SalesTaxCalculator() {
  const { t, i18n } = useTranslation();
  const [direction, setDirection] = useState("add");
  const [amount, setAmount] = useState("100");
  const [currency, setCurrency] = useState("USD");
  const [rate, setRate] = useState("8.25");
  const money = (value: number) => formatCurrency(value, currency, i18n.language);

  const amountValue = parseAmountInput(amount);
  const rateValue = parseAmountInput(rate);
  const valid = amountValue !== null && rateValue !== null && amountValue >= 0 && rateValue >= 0;
  const result = valid
    ? direction === "add"
      ? addTax(amountValue, rateValue)
      : extractTax(amountValue, rateValue)
    : null;

  return (
    <CalculatorFrame
      title={t("free_salestax.title", { defaultValue: "Sales tax calculator" })}
      intro={t("free_salestax.intro", {
        defaultValue:
          "Add sales tax to a price, or take it out of a total — at the rate you type. No account, no card.",
      })}
    >
      <CalculatorLayout
        inputs={
          <>
            <ChoiceField
              label={t("free_salestax.direction", { defaultValue: "The amount you have" })}
              value={direction}
              onChange={setDirection}
              options={[
                { value: "add", label: t("free_salestax.add", { defaultValue: "Is before tax — add it" }) },
                {
                  value: "extract",
                  label: t("free_salestax.extract", { defaultValue: "Already includes tax — take it out" }),
                },
              ]}
            />
            <CalculatorNumberField
              label={t("free_salestax.amount", { defaultValue: "Amount" })}
              value={amount}
              onChange={setAmount}
            />
            <CurrencyField value={currency} onChange={setCurrency} />
            <CalculatorNumberField
              label={t("free_salestax.rate", { defaultValue: "Sales tax rate" })}
              value={rate}
              onChange={setRate}
              suffix="%"
              help={t("free_salestax.rate_help", {
                defaultValue: "The combined rate: state, county and city added together.",
              })}
            />
          </>
        }
        answer={
          <>
            {result === null ? (
              <EmptyHint>
                {t("free_salestax.empty", {
                  defaultValue: "Type an amount and a rate, and the answer appears here.",
                })}
              </EmptyHint>
            ) : (
              <Cells
                cells={[
                  [t("free_salestax.before", { defaultValue: "Before tax" }), money(result.beforeTax)],
                  [t("free_salestax.tax", { defaultValue: "Sales tax" }), money(result.tax)],
                  [t("free_salestax.total", { defaultValue: "Total" }), money(result.total)],
                ]}
              />
            )}
            <div className="card card-body">
              <h2 className="h6">
                {t("free_salestax.limits_title", { defaultValue: "What this does not do" })}
              </h2>
              <ul className="mb-0">
                <li>
                  {t("free_salestax.limit_rate", {
                    defaultValue:
                      "It does not look up a rate. In the US the rate depends on the exact address — state, county, city and special district taxes can all apply at once — so use the combined rate for where the sale is taxed.",
                  })}
                </li>
                <li>
                  {t("free_salestax.limit_nexus", {
                    defaultValue:
                      "It does not tell you whether you have to charge sales tax in a state at all. That depends on where your business has a presence or makes enough sales, and on what you sell.",
                  })}
                </li>
              </ul>
            </div>
          </>
        }
      />
    </CalculatorFrame>
  );
}

/** The start rate of the GST page: the address's `rate` when it reads as a number, else "18". */
export function initialGstRate(search: string): string {
  const rate = new URLSearchParams(search).get("rate");
  return rate !== null && parseAmountInput(rate) !== null ? rate : "18";
}

export function GstCalculator() {
  const { t } = useTranslation();
  const [direction, setDirection] = useState("add");
  const [amount, setAmount] = useState("10,000");
  const [rate, setRate] = useState(() => initialGstRate(window.location.search));
  const [supply, setSupply] = useState("intra");
  const money = (value: number) => formatCurrency(value, "INR", "en-IN");

  const amountValue = parseAmountInput(amount);
  const rateValue = parseAmountInput(rate);
  const valid = amountValue !== null && rateValue !== null && amountValue >= 0 && rateValue >= 0;
  const result = valid ? computeGst(amountValue, rateValue, direction, supply === "intra") : null;

  return (
    <CalculatorFrame
      title={t("free_gst.title", { defaultValue: "GST calculator" })}
      intro={t("free_gst.intro", {
        defaultValue:
          "Add GST to a price or take it out of one, split into CGST and SGST or charged as IGST — the way an invoice shows it. No account, no card.",
      })}
    >
      <CalculatorLayout
        inputs={
          <>
            <ChoiceField
              label={t("free_gst.direction", { defaultValue: "The amount you have" })}
              value={direction}
              onChange={setDirection}
              options={[
                { value: "add", label: t("free_gst.add", { defaultValue: "Is before GST — add it" }) },
                {
                  value: "extract",
                  label: t("free_gst.extract", { defaultValue: "Already includes GST — take it out" }),
                },
              ]}
            />
            <CalculatorNumberField
              label={t("free_gst.amount", { defaultValue: "Amount (₹)" })}
              value={amount}
              onChange={setAmount}
            />
            <CalculatorNumberField
              label={t("free_gst.rate", { defaultValue: "GST rate" })}
              value={rate}
              onChange={setRate}
              suffix="%"
            />
            <ChoiceField
              label={t("free_gst.supply", { defaultValue: "Where the buyer is" })}
              value={supply}
              onChange={setSupply}
              options={[
                {
                  value: "intra",
                  label: t("free_gst.intra", { defaultValue: "Same state as you — CGST + SGST" }),
                },
                { value: "inter", label: t("free_gst.inter", { defaultValue: "Another state — IGST" }) },
              ]}
            />
            <a href="/hsn-code-finder">
              {t("free_gst.find_rate", { defaultValue: "Not sure of the rate? Find it by HSN or SAC code" })}
            </a>
          </>
        }
        answer={
          result === null ? (
            <EmptyHint>
              {t("free_gst.empty", {
                defaultValue: "Type an amount and a rate, and the answer appears here.",
              })}
            </EmptyHint>
          ) : (
            <>
              <Cells
                cells={[
                  [t("free_gst.before", { defaultValue: "Before GST" }), money(result.beforeTax)],
                  [t("free_gst.tax", { defaultValue: "GST" }), money(result.tax)],
                  [t("free_gst.total", { defaultValue: "Total" }), money(result.total)],
                ]}
              />
              <table className="table">
                <tbody>
                  {result.components.map((component) => (
                    <tr key={component.category}>
                      <td>
                        {component.category} @ {formatPercent(component.rate)}
                      </td>
                      <td className="text-end">{money(component.amount)}</td>
                    </tr>
                  ))}
                </tbody>
              </table>
            </>
          )
        }
      />
    </CalculatorFrame>
  );
}

export function ProfitMarginCalculator() {
  return <MarginMarkupCalculator lead="margin" />;
}

export function MarkupCalculator() {
  return <MarginMarkupCalculator lead="markup" />;
}
