// The task list of the sandbox's web offerwall and desktop site.

async function post(path, body) {
  const response = await fetch(path, {method: "POST", body: JSON.stringify(body)});
  const answer = await response.json();
  if (!response.ok) throw new Error(answer.message);
  return answer;
}

function say(text) {
  document.getElementById("status").textContent = text;
}

function add(parent, tag, properties = {}) {
  return parent.appendChild(Object.assign(document.createElement(tag), properties));
}

async function listTasks(provider, uid) {
  const tasks = (await (await fetch("tasks.json")).json())[provider];
  for (const task of tasks) {
    const row = add(document.getElementById("tasks"), "section", {className: "task"});
    const icon = add(row, "img", {src: task.icon, alt: ""});
    const texts = add(row, "div");
    add(texts, "h3", {textContent: task.title});
    add(texts, "p", {textContent: task.goal});
    add(texts, "b", {textContent: `+${task.coins} coins`});

    const report = (sender, more) => post("/sandbox/postbacks/" + sender, {
      id: crypto.getRandomValues(new Uint32Array(4)).join("-"), uid, offer: task.title, coins: task.coins, ...more});
    const reportPage = new URL("report.html?offer=" + encodeURIComponent(task.title), location).href;
    const steps = [
      ["Start", () => report("offerStarts", {provider, icon: icon.src, url: reportPage})],
      ["Finish", () => report(provider, {payoutUSD: task.payoutUSD})],
      ["Done"],
    ];
    const button = add(row, "button", {textContent: steps[0][0]});
    button.onclick = async () => {
      button.disabled = true;
      try {
        await steps[0][1]();
        steps.shift();
        say("");
      } catch (error) {
        say(error.message);
      }
      button.textContent = steps[0][0];
      button.disabled = steps.length === 1;
    };
  }
}
