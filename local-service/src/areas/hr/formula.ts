// The payroll formula language: numbers, the variables a payslip provides, + - * / and
// parentheses, and the functions min, max, round and abs. It is read by its own small parser;
// nothing is ever handed to the JavaScript evaluator.

export const formulaVariables = ["base", "baseSalary", "weeklyHours", "daysCovered", "daysInPeriod"] as const;
export type FormulaVariable = (typeof formulaVariables)[number];
export type FormulaValues = Record<FormulaVariable, number>;

const functions = ["min", "max", "round", "abs"] as const;
type FunctionName = (typeof functions)[number];

type Node =
  | { kind: "number"; value: number }
  | { kind: "variable"; name: FormulaVariable }
  | { kind: "negate"; operand: Node }
  | { kind: "binary"; operator: "+" | "-" | "*" | "/"; left: Node; right: Node }
  | { kind: "call"; name: FunctionName; args: Node[] };

export class FormulaError extends Error {}

type Token = { type: "number" | "name" | "symbol"; text: string; at: number };

const MAX_LENGTH = 500;

function tokenize(source: string): Token[] {
  const tokens: Token[] = [];
  let at = 0;
  while (at < source.length) {
    const rest = source.slice(at);
    const space = /^\s+/.exec(rest);
    if (space) {
      at += space[0].length;
      continue;
    }
    const number = /^(?:\d+(?:\.\d*)?|\.\d+)/.exec(rest);
    if (number) {
      tokens.push({ type: "number", text: number[0], at });
      at += number[0].length;
      continue;
    }
    const name = /^[A-Za-z_][A-Za-z0-9_]*/.exec(rest);
    if (name) {
      tokens.push({ type: "name", text: name[0], at });
      at += name[0].length;
      continue;
    }
    const symbol = rest[0] ?? "";
    if (!"+-*/(),".includes(symbol)) throw new FormulaError(`The formula cannot use "${symbol}".`);
    tokens.push({ type: "symbol", text: symbol, at });
    at += 1;
  }
  return tokens;
}

/** The formula read into a tree; a FormulaError names what is wrong. */
export function parseFormula(source: string): Node {
  if (source.trim() === "") throw new FormulaError("Enter a formula.");
  if (source.length > MAX_LENGTH) throw new FormulaError("Keep the formula to 500 characters.");
  const tokens = tokenize(source);
  let position = 0;
  const peek = () => tokens[position];
  const take = (text: string): boolean => {
    if (peek()?.text !== text) return false;
    position += 1;
    return true;
  };
  const expect = (text: string) => {
    if (!take(text)) throw new FormulaError(`Expected "${text}" in the formula.`);
  };

  const expression = (depth: number): Node => {
    if (depth > 50) throw new FormulaError("The formula is nested too deeply.");
    let left = term(depth);
    for (;;) {
      const operator = peek()?.text;
      if (operator !== "+" && operator !== "-") return left;
      position += 1;
      left = { kind: "binary", operator, left, right: term(depth) };
    }
  };
  const term = (depth: number): Node => {
    let left = unary(depth);
    for (;;) {
      const operator = peek()?.text;
      if (operator !== "*" && operator !== "/") return left;
      position += 1;
      left = { kind: "binary", operator, left, right: unary(depth) };
    }
  };
  const unary = (depth: number): Node => {
    if (take("-")) return { kind: "negate", operand: unary(depth + 1) };
    if (take("+")) return unary(depth + 1);
    return primary(depth);
  };
  const primary = (depth: number): Node => {
    const token = peek();
    if (token === undefined) throw new FormulaError("The formula ends too early.");
    position += 1;
    if (token.type === "number") return { kind: "number", value: Number(token.text) };
    if (token.type === "name") {
      if ((functions as readonly string[]).includes(token.text)) {
        const name = token.text as FunctionName;
        expect("(");
        const args: Node[] = [];
        if (!take(")")) {
          do args.push(expression(depth + 1));
          while (take(","));
          expect(")");
        }
        checkArity(name, args.length);
        return { kind: "call", name, args };
      }
      if ((formulaVariables as readonly string[]).includes(token.text)) {
        return { kind: "variable", name: token.text as FormulaVariable };
      }
      throw new FormulaError(`Unknown name "${token.text}" in the formula.`);
    }
    if (token.text === "(") {
      const inner = expression(depth + 1);
      expect(")");
      return inner;
    }
    throw new FormulaError(`Unexpected "${token.text}" in the formula.`);
  };

  const tree = expression(0);
  const left = peek();
  if (left !== undefined) throw new FormulaError(`Unexpected "${left.text}" in the formula.`);
  return tree;
}

function checkArity(name: FunctionName, count: number): void {
  const fits =
    name === "min" || name === "max"
      ? count >= 1
      : name === "round"
        ? count === 1 || count === 2
        : count === 1;
  if (!fits) throw new FormulaError(`${name} is given the wrong number of values.`);
}

function roundTo(value: number, digits: number): number {
  const factor = 10 ** Math.max(0, Math.min(10, Math.trunc(digits)));
  return (Math.sign(value) * Math.round(Math.abs(value) * factor + Number.EPSILON)) / factor;
}

function evaluate(node: Node, values: FormulaValues): number {
  switch (node.kind) {
    case "number":
      return node.value;
    case "variable":
      return values[node.name];
    case "negate":
      return -evaluate(node.operand, values);
    case "binary": {
      const left = evaluate(node.left, values);
      const right = evaluate(node.right, values);
      if (node.operator === "+") return left + right;
      if (node.operator === "-") return left - right;
      if (node.operator === "*") return left * right;
      if (right === 0) throw new FormulaError("The formula divides by zero.");
      return left / right;
    }
    case "call": {
      const args = node.args.map((arg) => evaluate(arg, values));
      if (node.name === "min") return Math.min(...args);
      if (node.name === "max") return Math.max(...args);
      if (node.name === "abs") return Math.abs(args[0] ?? 0);
      return roundTo(args[0] ?? 0, args[1] ?? 0);
    }
  }
}

/** The formula's value for one payslip; a FormulaError when it cannot be read or computed. */
export function evaluateFormula(source: string, values: FormulaValues): number {
  const result = evaluate(parseFormula(source), values);
  if (!Number.isFinite(result)) throw new FormulaError("The formula does not give a number.");
  return result;
}
